/*
 * Feeds small JSON texts to the clip parser and checks both outcomes: a valid clip is sampled by
 * track index and time in seconds, and a faulty one must throw a DataError. The texts are parsed
 * from memory under made-up file names, and the error test expects that name back. Sampling picks
 * a track by its position in the JSON list, so the order of tracks in a text matters.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/base/DataError.h"
#include "engine/base/DataNode.h"

using engine::AnimationClip;

namespace {
// The document is a temporary that ends with this statement, so the tests use the returned clip
// after it is gone.
std::shared_ptr<const AnimationClip> parse(const std::string& json) {
  return AnimationClip::parse(engine::DataDocument::parse("test.json", json)->root(), "test");
}
}  // namespace

TEST(Clip, KeysInterpolateLinearlyAndRotationsAlongTheShortArc) {
  auto clip = parse(R"({"length": 2, "tracks": [
    {"path": "a", "position": [[0, [0, 0, 0]], [1, [2, 4, 0]]], "rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]],
     "scale": [[0, 1], [1, [3, 1, 1]]]},
    {"path": "a/b", "active": [[0, true], [0.5, false]], "rotation": [[0, [0, 350, 0]], [2, [0, 10, 0]]]}]})");
  // Halfway between the keys at 0 and 1: (0,0,0) and (2,4,0) give (1,2,0), 0 and 90 degrees give
  // 45, and x scales of 1 and 3 give 2. The first scale key is a single number, the second a
  // vector.
  auto s = clip->sample(0, 0.5f);
  EXPECT_NEAR(glm::length(s.position - engine::Vec3(1, 2, 0)), 0, 1e-5f);
  EXPECT_LT(engine::angle(s.rotation, engine::euler(0, 45, 0)), 0.01f);
  EXPECT_NEAR(s.scale.x, 2.f, 1e-5f);
  auto late = clip->sample(0, 1.7f);  // after the last key: holds it
  EXPECT_NEAR(late.position.y, 4.f, 1e-5f);

  // Active keys switch and do not blend: true holds until the key at 0.5, then false holds.
  EXPECT_TRUE(clip->sample(1, 0.25f).active);
  EXPECT_FALSE(clip->sample(1, 0.75f).active);
  // 350 to 10 degrees passes through 0, not through 180.
  EXPECT_LT(engine::angle(clip->sample(1, 1.f).rotation, engine::identity_rotation()), 0.01f);
}

TEST(Clip, LengthDefaultsToTheLastKeyAndNamesKeepTheirFolder) {
  auto clip =
      AnimationClip::parse(engine::DataDocument::parse(
                               "x.json", R"({"tracks": [{"path": "", "position": [[0, [0,0,0]], [0.75, [1,0,0]]]}]})")
                               ->root(),
                           "gun/Bolt");
  // Without a length in the JSON, the last key at 0.75 sets it.
  EXPECT_FLOAT_EQ(clip->length(), 0.75f);
  EXPECT_EQ(clip->wrap_mode(), engine::WrapMode::once);
  EXPECT_EQ(clip->name(), "gun/Bolt");
  EXPECT_EQ(clip->short_name(), "Bolt");
}

TEST(Clip, FaultyFilesNameThePlace) {
  // The place is a path into the JSON counted from zero: "/tracks/0/position/1/0" is the first
  // track, its second position key, and that key's time.
  struct Case {
    const char* json;
    const char* place;
    const char* says;
  };
  const Case cases[] = {
      {R"({"tracks": []})", "/", "length"},
      {R"({"length": 0, "tracks": []})", "/length", "above 0"},
      {R"({"length": 1, "wrap": "bounce", "tracks": []})", "/wrap", "once, loop, ping_pong, clamp_forever"},
      {R"({"length": 1, "tracks": [{"path": "a"}]})", "/tracks/0", "at least one of"},
      {R"({"length": 1, "tracks": [{"path": "a", "rotaton": []}]})", "/tracks/0/rotaton", "unknown key"},
      {R"({"length": 1, "tracks": [{"path": "a", "position": [[0.5, [0,0,0]], [0.2, [1,0,0]]]}]})",
       "/tracks/0/position/1/0", "later than"},
      {R"({"length": 1, "tracks": [{"path": "a", "position": [[2, [0,0,0]]]}]})", "/tracks/0/position/0/0",
       "from 0 to"},
      {R"({"length": 1, "tracks": [{"path": "a", "position": [[0, [0,0]]]}]})", "/tracks/0/position/0/1", "3 numbers"},
      {R"({"length": 1, "tracks": [{"path": "a", "active": [[0, 1]]}]})", "/tracks/0/active/0/1", "true or false"},
      {R"({"length": 1, "tracks": [{"path": "a", "scale": [[0, 1]]}, {"path": "a", "scale": [[0, 2]]}]})",
       "/tracks/1/path", "one track per path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      parse(c.json);
      // This records a failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.file(), "test.json");
      EXPECT_EQ(e.place(), c.place);
      EXPECT_NE(e.expected().find(c.says), std::string::npos) << e.what();
    }
  }
}
