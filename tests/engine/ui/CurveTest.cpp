/*
 * Checks an animation curve from three sides: the built-in presets, keys decoded from JSON, and
 * the errors for malformed data. Decoding goes through a small helper that parses a text, hands
 * its "curve" node to the codec and returns the filled curve. The tests then evaluate the curve at
 * chosen times or catch the DataError that decoding throws.
 */
#include <gtest/gtest.h>

#include "engine/base/DataError.h"
#include "engine/base/DataNode.h"
#include "engine/scene/Object.h"
#include "engine/ui/AnimationCurve.h"

using engine::AnimationCurve;

namespace {

// The codec needs a context for object references; this one answers null to both lookups, so the
// tests run without a scene.
struct NoRefs : engine::DecodeContext {
  engine::Object* resolve_object(const engine::DataNode&, const std::string&) override { return nullptr; }
  engine::Object* resolve_template(const engine::DataNode&, const std::string&) override { return nullptr; }
};

// The text must be an object with the curve under "curve". A DataError from parsing or decoding
// passes through to the caller, which the bad-data test relies on.
AnimationCurve decode(const std::string& json) {
  auto doc = engine::DataDocument::parse("curve.json", json);
  AnimationCurve c;
  NoRefs ctx;
  engine::FieldCodec<AnimationCurve>::decode(doc->root()["curve"], c, ctx);
  return c;
}

}  // namespace

TEST(Curve, PresetsRunFromZeroToOne) {
  for (const AnimationCurve& c :
       {AnimationCurve::linear(), AnimationCurve::ease_in_out(), AnimationCurve::overshoot()}) {
    EXPECT_FLOAT_EQ(c.evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.evaluate(1), 1);
    EXPECT_FLOAT_EQ(c.evaluate(-3), 0);  // held flat outside the keys
    EXPECT_FLOAT_EQ(c.evaluate(5), 1);
  }
  EXPECT_NEAR(AnimationCurve::linear().evaluate(0.3f), 0.3f, 1e-6f);
  EXPECT_NEAR(AnimationCurve::ease_in_out().evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_LT(AnimationCurve::ease_in_out().evaluate(0.1f), 0.1f);  // slow start
  float peak = 0;
  // A hundred or so samples are enough to catch the rise above 1 before the curve settles at its
  // last key.
  for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, AnimationCurve::overshoot().evaluate(t));
  EXPECT_GT(peak, 1.05f);
  EXPECT_FLOAT_EQ(AnimationCurve().evaluate(0.5f), 0);
}

TEST(Curve, KeysWithTangentsAreHermiteSegments) {
  // Three spellings of a key: an array with both tangents (the fourth number is the outgoing one),
  // an object with named fields, and a bare time and value whose tangents default to flat.
  AnimationCurve c = decode(R"({"curve": [[0, 0, 0, 2], {"time": 1, "value": 1, "in": 2}, [2, 0]]})");
  ASSERT_EQ(c.keys().size(), 3u);
  // h(0.5) with value 0 -> 1 and both tangents 2 over a unit span: 0.5 + (2 - 2) / 8.
  EXPECT_NEAR(c.evaluate(0.5f), 0.5f, 1e-6f);
  // Hermite weights at 0.25: 0.140625 for the outgoing tangent, 0.15625 for the end value 1,
  // -0.046875 for the incoming tangent. With both tangents 2 the sum is 0.34375.
  EXPECT_NEAR(c.evaluate(0.25f), 2 * 0.140625f + 0.15625f - 2 * 0.046875f, 1e-6f);
  EXPECT_NEAR(c.evaluate(1.5f), 0.5f, 1e-6f);  // flat tangents: symmetric ease
  EXPECT_NEAR(decode(R"({"curve": "ease_in_out"})").evaluate(0.25f), AnimationCurve::ease_in_out().evaluate(0.25f),
              1e-7f);
}

TEST(Curve, BadCurvesNameThePlace) {
  struct Case {
    const char* json;
    const char* place;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"curve": "bouncy"})", "/curve", "linear"},
      {R"({"curve": [[0, 0, 1]]})", "/curve/0", "[time, value"},
      {R"({"curve": [{"time": 0, "val": 1}]})", "/curve/0/val", "unknown key"},
      {R"({"curve": 3})", "/curve", "a curve preset name or a list of keys"},
  };
  for (const Case& c : cases) {
    try {
      decode(c.json);
      // Reached only when decoding accepted the bad text.
      ADD_FAILURE() << c.json;
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.file(), "curve.json");
      EXPECT_EQ(e.place(), c.place) << c.json;
      EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.expected();
    }
  }
}
