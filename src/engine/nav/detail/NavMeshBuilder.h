#pragma once
// Turns collider triangles into one Detour navigation mesh tile with
// Recast's solo-mesh pipeline (NavMeshBuilder.cpp walks it step by step).
#include <string>

#include "engine/nav/NavBuildSettings.h"

namespace engine {

class NavGeometry;

// One Detour tile blob (dtAlloc'd) until a dtNavMesh takes it over.
class NavTileData {
 public:
  NavTileData() = default;
  NavTileData(unsigned char* data, int size) : data_(data), size_(size) {}
  NavTileData(NavTileData&& o) noexcept : data_(o.data_), size_(o.size_) { o.data_ = nullptr; }
  NavTileData& operator=(NavTileData&& o) noexcept;
  ~NavTileData();

  unsigned char* data() const { return data_; }
  int size() const { return size_; }
  explicit operator bool() const { return data_ != nullptr; }
  // The caller owns the blob from now on.
  unsigned char* release();

 private:
  unsigned char* data_ = nullptr;
  int size_ = 0;
};

class NavMeshBuilder {
 public:
  struct Result {
    NavTileData tile;
    int polygons = 0;
    std::string error;  // why there is no tile
  };
  // Polygons carry the walk flag; the default query filter needs it non-zero.
  static constexpr unsigned short kWalkFlag = 1;

  static Result build(const NavGeometry& geometry, const NavBuildSettings& settings);
};

}  // namespace engine
