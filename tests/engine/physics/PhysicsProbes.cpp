#include "PhysicsProbes.h"

namespace physics_probes {
FARSHOT_REGISTER(EventLog) {}
}  // namespace physics_probes
