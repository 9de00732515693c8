#pragma once
// Questions about the running scene's navigation mesh. Points are snapped to
// the mesh when they lie within 2 m sideways and 3 m up or down of it. With
// no mesh every query answers false.
#include <vector>

#include "engine/base/Math.h"

namespace engine::nav {

struct NavHit {
  Vec3 position{0.f};  // on the mesh
  Vec3 normal{0.f};    // of the edge that was hit (ray casts)
  float distance = 0;
  bool hit = false;
};

// The corners of the shortest walk from `from` to `to`, both ends included.
// False when `to` cannot be reached from `from`; the corners then lead as
// near as the mesh goes (empty when either point is off the mesh).
bool calculate_path(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);

// The nearest point of the mesh within max_distance of `point`.
bool sample_position(const Vec3& point, float max_distance, NavHit& hit);

// Walks a straight line along the mesh surface from `from` toward `to`. True
// when an edge of the mesh (a wall, an obstacle, a drop) stops it; `hit` then
// holds where and the edge's normal. False when the line gets through (`hit`
// holds the end) or `from` is off the mesh (hit.distance stays 0).
bool raycast(const Vec3& from, const Vec3& to, NavHit& hit);

}  // namespace engine::nav
