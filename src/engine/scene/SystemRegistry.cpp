/*
 * Collects the system factories in a function-local static, which is built on first use and so is
 * ready for registrations during static initialisation.
 */
#include "engine/scene/SystemRegistry.h"

namespace engine {
namespace {
std::vector<SystemFactory>& factories() {
  static std::vector<SystemFactory> f;
  return f;
}
}  // namespace

void register_system(SystemFactory factory) { factories().push_back(factory); }
const std::vector<SystemFactory>& system_factories() { return factories(); }

}  // namespace engine
