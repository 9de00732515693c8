/*
 * Picks the implementation that does the walking, and measures polylines handed over as bare
 * floats.
 */
#include "engine/nav/detail/NavBackend.h"

#include "engine/nav/detail/GridBackend.h"
#ifndef FARSHOT_NO_DETOUR
#include "engine/nav/detail/DetourBackend.h"
#endif

namespace engine {

std::unique_ptr<NavBackend> NavBackend::make(NavBackendKind kind) {
#ifndef FARSHOT_NO_DETOUR
  // A build without Detour lacks this line, so a request for detour gets the grid there.
  if (kind == NavBackendKind::detour) return std::make_unique<DetourBackend>();
#endif
  (void)kind;
  return std::make_unique<GridBackend>();
}

float polyline_length(const Vec3& from, const float* corners, int count) {
  float length = 0;
  Vec3 at = from;
  // With no corners the length stays 0.
  for (int i = 0; i < count; ++i) {
    const float* corner = corners + static_cast<std::ptrdiff_t>(i) * 3;
    Vec3 next(corner[0], corner[1], corner[2]);
    length += distance(at, next);
    at = next;
  }
  return length;
}

}  // namespace engine
