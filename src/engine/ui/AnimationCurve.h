#pragma once
// A curve through keyframes with tangents (cubic Hermite between keys),
// held flat before the first key and after the last. Interface effects
// (slide-ins, pop-ups, fades) map their progress through one. In data files:
// a preset name ("linear", "ease_in_out", "overshoot") or a list of keys,
// each [time, value], [time, value, in_tangent, out_tangent] or
// {"time": t, "value": v, "in": a, "out": b}.
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

struct Keyframe {
  float time = 0, value = 0;
  float in_tangent = 0, out_tangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve linear();       // 0 -> 1 over 0..1
  static AnimationCurve ease_in_out();  // 0 -> 1, flat at both ends
  static AnimationCurve overshoot();    // 0 -> past 1 -> settles on 1

  // An empty curve gives 0.
  float evaluate(float t) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;  // by time
};

template <>
struct FieldCodec<AnimationCurve> : NoRemap<AnimationCurve> {
  static const char* type_name() { return "curve"; }
  static void decode(const DataNode& n, AnimationCurve& v, DecodeContext&);
};

}  // namespace engine
