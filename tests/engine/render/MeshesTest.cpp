/*
 * Asks MeshLibrary for meshes by name and checks their geometry and colours, or the error a bad
 * one gives. The name picks the kind and carries its parameters, as in "cylinder:3" or
 * "terrain:seed=7", while "model:post" reads a JSON file whose parts may name further meshes,
 * other models included. A malformed name throws std::invalid_argument; a bad model or scene file
 * throws engine::DataError, which tells the file and the place in it. Tests write their files with
 * write_asset() before asking for the mesh.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <tuple>

#include "RenderFixture.h"
#include "engine/base/DataError.h"
#include "engine/geometry/MeshLibrary.h"
#include "engine/render/ModelFile.h"
#include "engine/render/Palette.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using engine::MeshData;
using engine::MeshLibrary;
using engine::Vec3;

namespace {
using Key = std::tuple<long, long, long>;
Key key(const Vec3& p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

// Faces that turn inward are culled and leave holes; edges used by other
// than two faces are holes or folds.
void expect_closed_and_outward(const MeshData& mesh, const Vec3& inside) {
  ASSERT_FALSE(mesh.indices.empty());
  std::map<std::pair<Key, Key>, int> edges;
  int inward = 0;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    Vec3 p[3];
    for (int k = 0; k < 3; ++k) p[k] = mesh.positions[mesh.indices[t + k]];
    Vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    // The winding gives the normal, which must point away from the inside point. That holds only
    // for shapes whose faces can all be seen from that point. A triangle without area has a zero
    // normal and counts as inward too.
    if (glm::dot(n, (p[0] + p[1] + p[2]) / 3.f - inside) <= 0) ++inward;
    // Edges are counted with their direction, from corner to next corner.
    for (int k = 0; k < 3; ++k) ++edges[{key(p[k]), key(p[(k + 1) % 3])}];
  }
  EXPECT_EQ(inward, 0) << "faces turned inward";
  int open = 0;
  for (auto& [e, count] : edges) {
    auto back = edges.find({e.second, e.first});
    // Two neighbours wound the same way run along their shared edge in opposite directions, so
    // each direction must occur exactly once. A missing reverse is a hole; a count of two is a
    // fold or a doubled face.
    if (count != 1 || back == edges.end() || back->second != 1) ++open;
  }
  EXPECT_EQ(open, 0) << "edges not shared by exactly two faces in opposite directions";
}
}  // namespace

class Meshes : public RenderFixture {};

TEST_F(Meshes, ProceduralSolidsAreClosedFaceOutwardAndHaveUnitSize) {
  struct Case {
    const char* name;
    Vec3 size;
  };
  // Few sides do not fill the unit circle. Three corners at radius 0.5 reach from x = -0.25 to
  // 0.5, which is 0.75, and span 0.87 in z. In "sphere:3,5" the five-sided rings sit 60 degrees
  // from the poles, so their width of 0.905 shrinks by 0.866 to 0.783.
  const Case cases[] = {{"box", {1, 1, 1}},
                        {"sphere", {1, 1, 1}},
                        {"sphere:3,5", {0.783f, 1, 0.824f}},
                        {"cylinder", {1, 1, 1}},
                        {"cylinder:3", {0.75f, 1, 0.87f}},
                        {"cone", {1, 1, 1}},
                        {"capsule", {1, 2, 1}},
                        {"rock:1", {0, 0, 0}},
                        {"rock:42", {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = MeshLibrary::get(c.name);
    ASSERT_NE(mesh, nullptr);
    expect_closed_and_outward(*mesh, Vec3(0.f));
    // A zero size marks the rocks, whose extent depends on the seed and is not checked.
    if (c.size.x > 0) {
      Vec3 extent = mesh->max_corner() - mesh->min_corner();
      // Sideways a many-sided shape may fall a little short of the round one, hence the wide
      // margin; the height has to be exact.
      EXPECT_NEAR(extent.x, c.size.x, 0.06f);
      EXPECT_NEAR(extent.y, c.size.y, 1e-4f);
      EXPECT_NEAR(extent.z, c.size.z, 0.06f);
    }
  }
  // Comparing the first corner is enough to show that the seed changes the shape.
  EXPECT_NE(*MeshLibrary::get("rock:1")->positions.data(), *MeshLibrary::get("rock:42")->positions.data());
}

TEST_F(Meshes, MalformedShapeNamesAreRefusedWithTheReason) {
  const std::pair<const char*, const char*> cases[] = {{"cylinder:2", "whole numbers from 3"},
                                                       {"sphere:4,x", "whole numbers"},
                                                       {"terrain:sede=3", "unknown terrain parameter \"sede\""},
                                                       {"terrain:size=big", "expects a number"},
                                                       {"terrain:cells=0", "cells must be 1..512"},
                                                       {"terrain:seed", "key=value"},
                                                       {"model:", "expects a model name"}};
  for (auto [name, reason] : cases) {
    SCOPED_TRACE(name);
    try {
      MeshLibrary::get(name);
      // Does not end the test, so the remaining names are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

TEST_F(Meshes, TerrainIsSeededHasAFlatPlayAreaAndRisesTowardTheEdges) {
  auto a = MeshLibrary::get("terrain:seed=7,size=120,height=10,flat=20,cells=30");
  // The same parameters in another order must give the same ground.
  auto same = MeshLibrary::get("terrain:cells=30,flat=20,height=10,size=120,seed=7");
  auto other = MeshLibrary::get("terrain:seed=8,size=120,height=10,flat=20,cells=30");
  ASSERT_TRUE(a && same && other);
  EXPECT_EQ(a->positions, same->positions);
  EXPECT_NE(a->positions, other->positions);
  // 30 by 30 cells with two triangles each, 1800 in all.
  EXPECT_EQ(a->triangle_count(), 30u * 30u * 2u);
  Vec3 extent = a->max_corner() - a->min_corner();
  EXPECT_NEAR(extent.x, 120, 1e-3f);
  EXPECT_NEAR(extent.z, 120, 1e-3f);
  EXPECT_GT(a->max_corner().y, 3.f);
  EXPECT_GE(a->min_corner().y, 0.f);
  std::map<Key, int> colours;
  for (std::size_t i = 0; i < a->positions.size(); ++i) {
    const Vec3& p = a->positions[i];
    // flat=20 is a radius around the centre, measured on the ground plane.
    if (std::hypot(p.x, p.z) < 20.f) {
      EXPECT_NEAR(p.y, 0.f, 1e-4f);
    }
    // The position key serves for colours too; its rounding merges shades that are nearly equal.
    ++colours[key(Vec3(a->colors[i]))];
  }
  // A normal that points up everywhere means no overhangs and no faces wound the wrong way.
  for (std::size_t i = 0; i < a->normals.size(); ++i) ASSERT_GT(a->normals[i].y, 0.f);
  EXPECT_GT(colours.size(), 10u);  // faces take colours by height and slope

  // parse() takes only the part after "terrain:".
  engine::TerrainParams p = engine::TerrainParams::parse("seed=7,size=120,height=10,flat=20,cells=30");
  EXPECT_NEAR(engine::Terrain::height_at(p, 0, 0), 0.f, 1e-6f);
  // (59, 59) is about 83 from the centre, close to a corner, while (25, 0) is just outside the
  // flat area.
  EXPECT_GT(engine::Terrain::height_at(p, 59, 59), engine::Terrain::height_at(p, 25, 0));
}

TEST_F(Meshes, AModelFileMergesItsPartsWithTheirPlacesAndColours) {
  // The box stands on y = 0 and is 1 high; its position is its centre. A single number as size
  // counts for all three axes.
  write_asset("models/post.json", R"({
    "parts": [
      {"primitive": "box", "size": [2, 1, 2], "position": [0, 0.5, 0], "color": "concrete"},
      {"primitive": "cylinder", "size": 0.5, "position": [0, 2, 0], "rotation": [90, 0, 0], "color": "#ff0000"}
    ]})");
  // Models made of a model, so that place, turn and colour must pass through two levels.
  write_asset("models/two_posts.json", R"({"parts": [
      {"primitive": "model:post", "position": [-3, 0, 0]},
      {"primitive": "model:post", "position": [3, 0, 0], "rotation": [0, 90, 0], "color": [0.5, 0.5, 0.5]}]})");
  auto post = MeshLibrary::get("model:post");
  ASSERT_NE(post, nullptr);
  // Parts are merged in the order of the file, so vertices from this index on belong to the
  // cylinder, and the first and last colours belong to the first and last part.
  std::size_t box_vertices = MeshLibrary::box().positions.size();
  EXPECT_EQ(post->colors.front(), *engine::palette::find("concrete"));
  EXPECT_EQ(post->colors.back(), engine::Color(1, 0, 0, 1));
  // The cylinder lies along Z after its pitch: 0.5 deep, at most 0.5 high around y = 2.
  Vec3 lo(1e9f), hi(-1e9f);
  for (std::size_t i = box_vertices; i < post->positions.size(); ++i) {
    lo = glm::min(lo, post->positions[i]);
    hi = glm::max(hi, post->positions[i]);
  }
  EXPECT_NEAR(hi.z - lo.z, 0.5f, 1e-4f);
  EXPECT_NEAR(hi.y, 2.25f, 0.02f);
  EXPECT_NEAR(lo.y, 1.75f, 0.02f);
  EXPECT_NEAR(post->min_corner().y, 0.f, 1e-5f);
  EXPECT_NEAR(post->max_corner().x, 1.f, 1e-5f);

  auto pair = MeshLibrary::get("model:two_posts");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->positions.size(), 2 * post->positions.size());
  // The left post's centre is at -3 and its box reaches 1 further.
  EXPECT_NEAR(pair->min_corner().x, -4.f, 1e-4f);
  // The red of the post's last part times the grey given here: 1 * 0.5, 0 * 0.5, 0 * 0.5.
  EXPECT_EQ(pair->colors.back(), engine::Color(0.5f, 0, 0, 1));  // colours multiply through
}

// Shaded by 0.4 over the first metre: the foot at 0.6, half a metre up
// 1 - 0.4 * 0.25, from a metre up untouched.
TEST_F(Meshes, GroundShadeDarkensAStandingModelTowardItsFoot) {
  engine::MeshData points;
  for (float y : {0.f, 0.5f, 1.f, 2.f}) {
    points.positions.push_back({0, y, 0});
    // Half opaque, so that a shade wrongly applied to the opacity would show.
    points.colors.push_back(engine::Color(1, 1, 1, 0.5f));
  }
  // The shade fades with the square of the height still missing to the top of the band: at y 0.5
  // of 1 that is 0.5 * 0.5, the 0.25 above.
  engine::ModelFile::shade_ground(points, 0.4f, 1);
  const float want[] = {0.6f, 0.9f, 1.f, 1.f};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(points.colors[i].g, want[i], 1e-5f) << "y " << points.positions[i].y;
    EXPECT_NEAR(points.colors[i].a, 0.5f, 1e-6f) << "opacity stays";
  }
  // A box 2 high standing on the ground has corners only at y 0 and y 2, so its vertices get
  // either the full shade or none. The file gives no shade height and relies on the default.
  write_asset("models/column.json", R"({"parts": [{"primitive": "box", "size": [1, 2, 1], "position": [0, 1, 0]}],
    "ground_shade": 0.4})");
  auto column = MeshLibrary::get("model:column");
  for (std::size_t i = 0; i < column->positions.size(); ++i)
    EXPECT_NEAR(column->colors[i].r, column->positions[i].y < 0.5f ? 0.6f : 1.f, 1e-5f);
}

TEST_F(Meshes, ABadModelFileIsRefusedNamingTheFileAndThePlace) {
  struct Case {
    const char* text;
    const char* place;
    const char* expected;
  };
  // The second text is the place in the file and the third a part of the message. The cut-off file
  // has no place to name, so its message must speak of the line instead.
  const Case cases[] = {
      {R"({"parts": [{"primitive": "box"}, {"primitive": "pyramid"}]})", "/parts/1/primitive", "pyramid"},
      {R"({"parts": [{"primitive": "box", "colour": "red"}]})", "/parts/0/colour", "unknown key"},
      {R"({"parts": [{"primitive": "box", "color": "mauve"}]})", "/parts/0/color", "palette"},
      {R"({"parts": [{"primitive": "box", "size": [1, 2]}]})", "/parts/0/size", "3 numbers"},
      {R"({"parts": [{"size": 2}]})", "/parts/0", "primitive"},
      {R"({"parts": []})", "/parts", "non-empty"},
      {R"({"part": []})", "/part", "unknown key"},
      {R"({"parts": [{"primitive": "model:nowhere"}]})", "/parts/0/primitive", "nowhere.json"},
      {R"({"parts": [{"primitive": "terrain:cels=3"}]})", "/parts/0/primitive", "cels"},
      {R"({"parts": [{"primitive": "box"},)", "", "line"},
      {R"({"parts": [{"primitive": "box"}], "ground_shade": 1.5})", "/ground_shade", "0 to 1"},
      {R"({"parts": [{"primitive": "box"}], "ground_shade_height": 0})", "/ground_shade_height", "above 0"},
  };
  int i = 0;
  for (const Case& c : cases) {
    // A name of its own for each case, so that none can be answered with another's file or mesh.
    std::string name = "bad" + std::to_string(i++);
    SCOPED_TRACE(name);
    write_asset("models/" + name + ".json", c.text);
    try {
      MeshLibrary::get("model:" + name);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const engine::DataError& e) {
      // All three must be right, for whoever wrote the file needs to know which file, where in it
      // and what is wrong.
      EXPECT_NE(e.file().find(name + ".json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.place), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  // A model that names itself must be refused; following it would never end.
  write_asset("models/loop.json", R"({"parts": [{"primitive": "model:loop"}]})");
  EXPECT_THROW(MeshLibrary::get("model:loop"), engine::DataError);
}

// The first object is valid, so the error has to come from the second and not merely from the
// first renderer met.
TEST_F(Meshes, AMeshRendererInASceneNamesItsMeshOrReportsThePlace) {
  write_asset("scenes/meshes.json", R"({"objects": [
      {"name": "ok", "components": [{"type": "MeshRenderer", "mesh": "terrain:seed=2,cells=4", "material": "grass"}]},
      {"name": "bad", "components": [{"type": "MeshRenderer", "mesh": "tetrahedron"}]}]})");
  try {
    engine::scenes().load("meshes");
    FAIL() << "accepted an unknown mesh";
  } catch (const engine::DataError& e) {
    // Places count from zero: /objects/1 is the second object.
    EXPECT_EQ(e.place(), "/objects/1/components/0/mesh");
    EXPECT_NE(e.expected().find("tetrahedron"), std::string::npos);
  }
}
