#include "core/Tags.h"

namespace game::tags {
namespace {

// Registered when the game's library loads, before any data is read.
[[maybe_unused]] const bool registered = [] {
#define FARSHOT_REGISTER_TAG(constant, text) engine::TagRegistry::add(text);
  FARSHOT_GAME_TAGS(FARSHOT_REGISTER_TAG)
#undef FARSHOT_REGISTER_TAG
  return true;
}();

}  // namespace
}  // namespace game::tags
