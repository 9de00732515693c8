/*
 * Evaluates curves made of keys with cubic Hermite interpolation, and reads them from data as a
 * preset name or a list of keys. Each way of building a curve goes through the sorting
 * constructor, on which the search in evaluate relies.
 */
#include "engine/ui/AnimationCurve.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times keep their given order and form a step: at that time evaluate
  // returns the value of the last one, unless the time is the curve's first.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }
AnimationCurve AnimationCurve::ease_in_out() { return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }
AnimationCurve AnimationCurve::overshoot() { return AnimationCurve({{0, 0, 0, 3}, {0.6f, 1.12f, 0, 0}, {1, 1, 0, 0}}); }

float AnimationCurve::evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than t. The returns above ensure that it exists and has a key before
  // it.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *hi;
  const Keyframe& a = *(hi - 1);
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // Tangents are slopes per unit of time, hence the factor dt. For ease_in_out at 0.25, s2 is
  // 0.0625 and s3 is 0.015625, giving 0.1875 - 0.03125 = 0.15625.
  float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.out_tangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * dt * b.in_tangent;
}

void FieldCodec<AnimationCurve>::decode(const DataNode& n, AnimationCurve& v, DecodeContext&) {
  if (n.is_string()) {
    std::string p = n.as_string();
    if (p == "linear")
      v = AnimationCurve::linear();
    else if (p == "ease_in_out")
      v = AnimationCurve::ease_in_out();
    else if (p == "overshoot")
      v = AnimationCurve::overshoot();
    else
      n.expect("a curve preset: \"linear\", \"ease_in_out\" or \"overshoot\"");
    return;
  }
  if (!n.is_array()) n.expect("a curve preset name or a list of keys");
  std::vector<Keyframe> keys;
  for (std::size_t i = 0; i < n.size(); ++i) {
    DataNode k = n.at(i);
    Keyframe f;
    if (k.is_array()) {
      if (k.size() != 2 && k.size() != 4) k.expect("a key [time, value] or [time, value, in_tangent, out_tangent]");
      f.time = k.at(0).as_float();
      f.value = k.at(1).as_float();
      if (k.size() == 4) {
        f.in_tangent = k.at(2).as_float();
        f.out_tangent = k.at(3).as_float();
      }
    } else if (k.is_object()) {
      for (const std::string& key : k.keys())
        if (key != "time" && key != "value" && key != "in" && key != "out")
          k[key].fail("unknown key \"" + key + "\" (a key has \"time\", \"value\", \"in\" and \"out\")");
      f.time = k["time"].as_float();
      f.value = k["value"].as_float();
      // A tangent left out keeps Keyframe's default, as in the two-number form.
      if (auto a = k.find("in")) f.in_tangent = a->as_float();
      if (auto b = k.find("out")) f.out_tangent = b->as_float();
    } else {
      k.expect("a key [time, value] or {\"time\": t, \"value\": v}");
    }
    keys.push_back(f);
  }
  v = AnimationCurve(std::move(keys));
}

}  // namespace engine
