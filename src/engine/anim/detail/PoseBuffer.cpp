/*
 * Accumulates weighted samples per bone and channel, then turns the sums into a pose. The order is
 * reset, add for each clip, resolve, then blend_over with other resolved poses, and write last. A
 * channel weight of 0 means it is not keyed.
 */
#include "engine/anim/detail/PoseBuffer.h"

#include "engine/anim/detail/BoneSet.h"
#include "engine/scene/Object.h"

namespace engine {

void PoseBuffer::reset(std::size_t bones) { entries_.assign(bones, Entry{}); }

void PoseBuffer::add(const AnimationClip& clip, const std::vector<int>& slots, float t, float w) {
  if (w <= 0) return;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    Entry& e = entries_[slots[i]];
    unsigned ch = clip.tracks()[i].channels;
    TrackSample s = clip.sample(i, t);
    if (ch & kChannelPosition) {
      e.position += s.position * w;
      e.wp += w;
    }
    if (ch & kChannelRotation) {
      // A quaternion and its negative are the same rotation, but summing opposite signs would
      // cancel them out, so a sample facing away from the sum is flipped.
      Quat q = e.wr > 0 && glm::dot(e.rotation, s.rotation) < 0 ? -s.rotation : s.rotation;
      e.rotation = e.rotation + q * w;
      e.wr += w;
    }
    if (ch & kChannelScale) {
      e.scale += s.scale * w;
      e.ws += w;
    }
    // Flags cannot be averaged. On equal weights the clip added first keeps its flag.
    if ((ch & kChannelActive) && w > e.wa) {
      e.active = s.active;
      e.wa = w;
    }
  }
}

void PoseBuffer::resolve() {
  for (Entry& e : entries_) {
    if (e.wp > 0) e.position /= e.wp;
    if (e.wr > 0) e.rotation = glm::normalize(e.rotation);
    if (e.ws > 0) e.scale /= e.ws;
  }
}

void PoseBuffer::blend_over(const PoseBuffer& upper, float w) {
  if (w <= 0) return;
  for (std::size_t i = 0; i < entries_.size() && i < upper.entries_.size(); ++i) {
    Entry& e = entries_[i];
    const Entry& u = upper.entries_[i];
    if (u.wp > 0) {
      // With 2 below, 6 above and weight 0.25 the result is 3. If nothing below keys the channel,
      // the upper value is taken whole, whatever the weight.
      e.position = e.wp > 0 ? lerp(e.position, u.position, w) : u.position;
      e.wp = 1;
    }
    if (u.wr > 0) {
      e.rotation = e.wr > 0 ? slerp(e.rotation, u.rotation, w) : u.rotation;
      e.wr = 1;
    }
    if (u.ws > 0) {
      e.scale = e.ws > 0 ? lerp(e.scale, u.scale, w) : u.scale;
      e.ws = 1;
    }
    // A flag cannot move part of the way, so it switches at half weight.
    if (u.wa > 0 && w >= 0.5f) {
      e.active = u.active;
      e.wa = 1;
    }
  }
}

void PoseBuffer::write(const BoneSet& bones) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.wp <= 0 && e.wr <= 0 && e.ws <= 0 && e.wa <= 0) continue;
    Object* bone = bones.bone(static_cast<int>(i));
    if (!bone) continue;
    if (e.wp > 0) bone->set_local_position(e.position);
    if (e.wr > 0) bone->set_local_rotation(e.rotation);
    if (e.ws > 0) bone->set_local_scale(e.scale);
    // Calls set_active only on a change, leaving unchanged bones alone each frame.
    if (e.wa > 0 && bone->active_self() != e.active) bone->set_active(e.active);
  }
}

}  // namespace engine
