/*
 * Builds one mesh out of a model's JSON parts. Loading finds the file and guards against
 * recursion, decoding checks the keys and adds the parts in list order, and the ground shade comes
 * last, over the merged geometry. A part that names another model goes through the mesh library,
 * which can lead back into loading; a stack of names ties those nested calls together.
 */
#include "engine/render/ModelFile.h"

#include <algorithm>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/geometry/MeshLibrary.h"
#include "engine/render/Palette.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {
// Models being read, innermost last: a model that includes itself would
// never finish.
std::vector<std::string>& loading() {
  // One stack per thread, so a model being read on one thread is not taken for a cycle on another.
  thread_local std::vector<std::string> stack;
  return stack;
}

Vec3 decode_size(const DataNode& n) {
  // A single number scales all three axes: 2 becomes (2, 2, 2).
  if (n.is_number()) return Vec3(n.as_float());
  Vec3 v;
  detail::decode_floats(n, &v.x, 3, 3, "a size: a number or a list of 3 numbers");
  return v;
}

void add_part(MeshData& out, const DataNode& part) {
  if (!part.is_object()) part.expect("a part object");
  std::string primitive;
  Vec3 size(1.f), position(0.f), rotation(0.f);
  Color color(1.f);
  for (const std::string& k : part.keys()) {
    DataNode v = part[k];
    if (k == "primitive") {
      primitive = v.as_string();
    } else if (k == "size") {
      size = decode_size(v);
    } else if (k == "position") {
      detail::decode_floats(v, &position.x, 3, 3, "a position: a list of 3 numbers");
    } else if (k == "rotation") {
      detail::decode_floats(v, &rotation.x, 3, 3, "Euler angles: a list of 3 numbers");
    } else if (k == "color") {
      color = palette::decode(v);
    } else {
      v.fail("unknown key \"" + k + "\" (a part has: primitive, size, position, rotation, color)");
    }
  }
  if (primitive.empty()) part.fail("expected the key \"primitive\" (a mesh name such as \"box\")");
  // Checked before the library is asked, so that the error points at this part's primitive rather
  // than at the absent file; substr(6) drops the "model:" prefix.
  if (primitive.starts_with("model:") &&
      !std::filesystem::exists(assets::path("models/" + primitive.substr(6) + ".json")))
    part["primitive"].fail("expected a model in assets/models/ (there is no \"" + primitive.substr(6) + ".json\")");
  std::shared_ptr<const MeshData> mesh;
  try {
    mesh = MeshLibrary::get(primitive);
  } catch (const std::invalid_argument& e) {
    part["primitive"].fail(std::string("expected a mesh name: ") + e.what());
  }
  if (!mesh)
    part["primitive"].fail(
        "expected a mesh name (box, plane, sphere, cylinder, cone, capsule, rock:<seed>, "
        "model:<name>), found \"" +
        primitive + "\"");
  // Applies right to left: scale, then turn, then move, so size works along the part's own axes
  // and position is in the model's space.
  Mat4 m = glm::translate(Mat4(1.f), position) * glm::mat4_cast(euler(rotation)) * glm::scale(Mat4(1.f), size);
  // Remembers where this part's colours start, so the tint below leaves the parts added earlier
  // alone.
  std::size_t first = out.colors.size();
  out.append(*mesh, m);
  for (std::size_t i = first; i < out.colors.size(); ++i) out.colors[i] *= color;
}
}  // namespace

void ModelFile::shade_ground(MeshData& mesh, float strength, float height) {
  if (strength <= 0 || height <= 0) return;
  for (std::size_t i = 0; i < mesh.positions.size() && i < mesh.colors.size(); ++i) {
    const float rise = 1.f - std::clamp(mesh.positions[i].y / height, 0.f, 1.f);
    // With strength 0.35 and height 1.2, a vertex at y = 0.6 has rise 0.5 and keeps 1 - 0.35 *
    // 0.25 = 0.9125 of its colour; at y = 0 or below it keeps 0.65.
    const float shade = 1.f - strength * rise * rise;
    mesh.colors[i] = Color(Vec3(mesh.colors[i]) * shade, mesh.colors[i].a);
  }
}

MeshData ModelFile::decode(const DataNode& root) {
  if (!root.is_object()) root.expect("a model object {\"parts\": [...]}");
  float shade = 0, shade_height = 1;
  for (const std::string& k : root.keys()) {
    if (k == "ground_shade") {
      shade = root[k].as_float();
      if (shade < 0 || shade > 1) root[k].fail("expected a share from 0 to 1");
    } else if (k == "ground_shade_height") {
      shade_height = root[k].as_float();
      if (shade_height <= 0) root[k].fail("expected a height above 0 (metres)");
    } else if (k != "parts") {
      root[k].fail("unknown key \"" + k + "\" (a model has: parts, ground_shade, ground_shade_height)");
    }
  }
  DataNode parts = root["parts"];
  if (!parts.is_array() || parts.size() == 0) parts.expect("a non-empty list of parts");
  MeshData out;
  for (std::size_t i = 0; i < parts.size(); ++i) add_part(out, parts.at(i));
  // Runs once every part is placed, so y is the height in the finished model.
  shade_ground(out, shade, shade_height);
  return out;
}

MeshData ModelFile::load(const std::string& name) {
  std::string file = assets::path("models/" + name + ".json").string();
  if (!std::filesystem::exists(file)) throw DataError(file, "", "expected the file of the model \"" + name + "\"");
  auto& stack = loading();
  if (std::find(stack.begin(), stack.end(), name) != stack.end())
    throw DataError(file, "", "a model that does not include itself (through \"model:" + name + "\")");
  stack.push_back(name);
  try {
    MeshData m = decode(DataDocument::load(file)->root());
    stack.pop_back();
    return m;
  } catch (...) {
    // The name must leave the stack on failure too, or a later load of the same model would be
    // reported as including itself.
    stack.pop_back();
    throw;
  }
}

}  // namespace engine
