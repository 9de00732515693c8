#pragma once
// Blends sampled clips into one pose per bone and writes it to the bones'
// local transforms. Positions and scales are weighted means, rotations a
// normalised weighted sum on one hemisphere; the active flag of the
// heaviest clip wins. Weights are normalised per bone, so a bone keyed by
// one fading clip only shows that clip fully.
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class BoneSet;

class PoseBuffer {
 public:
  void reset(std::size_t bones);
  void add(const AnimationClip& clip, const std::vector<int>& slots, float clip_time, float weight);
  // Divides by the weights; call once after the last add.
  void resolve();
  // A layer above: every channel it keys moves toward it by the weight.
  void blend_over(const PoseBuffer& upper, float weight);
  void write(const BoneSet& bones) const;

 private:
  struct Entry {
    Vec3 position{0.f};
    Quat rotation{0, 0, 0, 0};
    Vec3 scale{0.f};
    float wp = 0, wr = 0, ws = 0, wa = 0;
    bool active = true;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
