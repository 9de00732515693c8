/*
 * Keeps built mesh tiles on disk, one file per key. key() hashes the geometry and settings,
 * file_for() turns the hash into a path, store() writes a header followed by the tile bytes, and
 * load() accepts a file only if its header matches. An empty result from load() means the mesh has
 * to be built. Folder and writing flag sit in one process-wide state; store() does not consult the
 * flag, so that is up to its caller.
 */
#include "engine/nav/NavMeshCache.h"

#include <DetourAlloc.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Changes whenever the builder's output for the same input would: bump it
// with any change to NavMeshBuilder.
constexpr std::uint32_t kBuilderVersion = 1;
constexpr char kMagic[4] = {'F', 'N', 'A', 'V'};

// Written and read as raw memory: 4 + 4 + 8 + 4 + 4 = 24 bytes without gaps, in the machine's own
// byte order.
struct Header {
  char magic[4];
  std::uint32_t version;
  std::uint64_t key;
  std::int32_t polygons;
  std::int32_t size;
};

// 64-bit FNV-1a: xor a byte in, then multiply. The result depends on the order of the calls.
class Hasher {
 public:
  void bytes(const void* p, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
  }
  template <class T>
  void add(const std::vector<T>& v) {
    // The length goes in first, so bytes moving from the end of one list to the start of the next
    // still change the key.
    const std::uint64_t n = v.size();
    bytes(&n, sizeof n);
    bytes(v.data(), v.size() * sizeof(T));
  }
  void add(float f) { bytes(&f, sizeof f); }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

struct State {
  std::optional<fs::path> folder;
  bool writing = false;
};

State& state() {
  static State s;
  return s;
}

fs::path discover_folder() { return assets::generated_dir("navmeshes", "FARSHOT_NAVMESHES"); }

}  // namespace

std::uint64_t NavMeshCache::key(const NavGeometry& g, const NavBuildSettings& s) {
  Hasher h;
  h.bytes(&kBuilderVersion, sizeof kBuilderVersion);
  h.add(g.vertices);
  h.add(g.triangles);
  h.add(g.may_walk);
  // A setting the builder reads but this list lacks would let a stale tile load.
  for (float f : {s.cell_size, s.cell_height, s.agent_radius, s.agent_height, s.max_climb, s.max_slope}) h.add(f);
  return h.value();
}

fs::path NavMeshCache::folder() {
  auto& s = state();
  // Looked up once, on first use, unless set_folder() came earlier.
  if (!s.folder) s.folder = discover_folder();
  return *s.folder;
}

void NavMeshCache::set_folder(fs::path folder) { state().folder = std::move(folder); }
void NavMeshCache::set_writing(bool writing) { state().writing = writing; }
bool NavMeshCache::writing() { return state().writing; }

fs::path NavMeshCache::file_for(std::uint64_t key) {
  char name[32];
  // 16 hex digits, the extension and the terminator fill 25 of the 32 bytes; key 0x2a gives
  // 000000000000002a.navtile.
  std::snprintf(name, sizeof name, "%016llx.navtile", static_cast<unsigned long long>(key));
  return folder() / name;
}

NavMeshBuilder::Result NavMeshCache::load(std::uint64_t key) {
  NavMeshBuilder::Result r;
  std::ifstream in(file_for(key), std::ios::binary);
  if (!in) return r;
  Header h{};
  // The size is checked before it decides an allocation: at most 64 << 20 = 67108864 bytes.
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, 4) != 0 ||
      h.version != kBuilderVersion || h.key != key || h.size <= 0 || h.size > (64 << 20)) {
    log::warning("navigation mesh file " + file_for(key).string() + ": not a tile of this key; building instead");
    return r;
  }
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(h.size), DT_ALLOC_PERM));
  if (!data) return r;
  NavTileData tile(data, h.size);
  if (!in.read(reinterpret_cast<char*>(data), h.size)) {
    log::warning("navigation mesh file " + file_for(key).string() + ": cut short; building instead");
    return r;
  }
  // Handed over only after a full read, so a short file yields an empty result.
  r.tile = std::move(tile);
  r.polygons = h.polygons;
  return r;
}

bool NavMeshCache::store(std::uint64_t key, const NavTileData& tile, int polygons) {
  std::error_code ec;
  fs::create_directories(folder(), ec);
  const fs::path file = file_for(key);
  const fs::path part = file.string() + ".part";
  {
    // This block ends before the rename so that the stream is closed by then.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.version = kBuilderVersion;
    h.key = key;
    h.polygons = polygons;
    h.size = tile.size();
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(tile.data()), tile.size());
    if (!out) {
      log::error("cannot write the navigation mesh file " + part.string());
      return false;
    }
  }
  fs::rename(part, file, ec);  // whole or not at all
  if (ec) log::error("cannot write the navigation mesh file " + file.string() + ": " + ec.message());
  return !ec;
}

}  // namespace engine
