/*
 * Turns a parsed data tree into a clip and reads poses back out of it. parse settles the length
 * first, because read_track and read_keys check every key time against it, and then reads the
 * tracks one by one. The reading rules are what sampling relies on: a keyed channel has at least
 * one key and its times strictly increase, so segment finds a valid index and sample_keys never
 * divides by zero. For playback, a caller maps its running time into the clip with wrap_time and
 * passes the result to sample for each track.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/detail/KnownKeys.h"
#include "engine/base/DataNode.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

Vec3 read_vec3(const DataNode& n) {
  Vec3 v;
  // Three floats are written through the address of x, so x, y and z must lie next to each other
  // in Vec3.
  detail::decode_floats(n, &v.x, 3, 3, "a list of 3 numbers");
  return v;
}

// Keys are [time, value] pairs in increasing time within the clip.
template <class V, class Read>
ClipKeys<V> read_keys(const DataNode& n, float max_time, Read read) {
  if (!n.is_array() || n.size() == 0) n.expect("a list of [time, value] keys");
  ClipKeys<V> keys;
  for (std::size_t i = 0; i < n.size(); ++i) {
    DataNode key = n.at(i);
    if (!key.is_array() || key.size() != 2) key.expect("a key [time, value]");
    DataNode t = key.at(0);
    float time = t.as_float();
    // The small tolerance lets a key at the very end pass despite float rounding: with length 1, a
    // key at 1.000005 is accepted and one at 1.1 is refused.
    if (time < 0 || (max_time > 0 && time > max_time + 1e-5f))
      t.fail("expected a time from 0 to the clip's length " + std::to_string(max_time));
    if (!keys.times.empty() && time <= keys.times.back()) t.fail("expected a time later than the key before");
    keys.times.push_back(time);
    keys.values.push_back(read(key.at(1)));
  }
  return keys;
}

// Runs before the tracks are checked, so it skips keys of the wrong shape and leaves the error to
// read_track. Looking at the last key of each channel is enough because read_keys later insists on
// increasing times. Position keys ending at 0.8 and rotation keys ending at 1.2 give 1.2.
float latest_key(const DataNode& track) {
  float latest = 0;
  for (const char* channel : {"position", "rotation", "scale", "active"}) {
    auto keys = track.find(channel);
    if (!keys || !keys->is_array() || keys->size() == 0) continue;
    DataNode last = keys->at(keys->size() - 1);
    if (last.is_array() && last.size() > 0 && last.at(0).is_number()) latest = std::max(latest, last.at(0).as_float());
  }
  return latest;
}

WrapMode read_wrap(const DataNode& n) {
  std::string s = n.as_string();
  int i = 0;
  for (const char* name : EnumNames<WrapMode>::names) {
    // The position in the name list is used as the enum value, so names and WrapMode must keep the
    // same order.
    if (s == name) return static_cast<WrapMode>(i);
    ++i;
  }
  n.expect("one of once, loop, ping_pong, clamp_forever");
}

ClipTrack read_track(const DataNode& n, float length) {
  if (!n.is_object()) n.expect("a track object");
  check_known_keys(n, {"path", "position", "rotation", "scale", "active"}, "a track");
  ClipTrack t;
  t.path = n["path"].as_string();
  if (auto p = n.find("position")) {
    t.position = read_keys<Vec3>(*p, length, read_vec3);
    t.channels |= kChannelPosition;
  }
  if (auto r = n.find("rotation")) {
    // Rotations are written as three Euler angles and turned into quaternions once, at load.
    t.rotation = read_keys<Quat>(*r, length, [](const DataNode& v) { return euler(read_vec3(v)); });
    t.channels |= kChannelRotation;
  }
  if (auto s = n.find("scale")) {
    t.scale = read_keys<Vec3>(*s, length,
                              [](const DataNode& v) { return v.is_number() ? Vec3(v.as_float()) : read_vec3(v); });
    t.channels |= kChannelScale;
  }
  if (auto a = n.find("active")) {
    t.active = read_keys<std::uint8_t>(*a, length, [](const DataNode& v) -> std::uint8_t { return v.as_bool(); });
    t.channels |= kChannelActive;
  }
  if (t.channels == 0) n.fail("expected at least one of position, rotation, scale, active");
  return t;
}

// Index of the last key at or before t (0 when t precedes every key).
template <class V>
std::size_t segment(const ClipKeys<V>& k, float t) {
  // upper_bound finds the first key after t, and the one before it starts the segment. With times
  // 0, 0.5 and 1, both t = 0.5 and t = 0.7 give index 1.
  auto it = std::upper_bound(k.times.begin(), k.times.end(), t);
  return it == k.times.begin() ? 0 : static_cast<std::size_t>(it - k.times.begin()) - 1;
}

template <class V, class Mix>
V sample_keys(const ClipKeys<V>& k, float t, Mix mix) {
  std::size_t i = segment(k, t);
  // The value is held outside the keys: the last one after the end, the first one before the
  // start. An exact hit also returns here.
  if (i + 1 >= k.times.size() || t <= k.times[i]) return k.values[i];
  // Between keys at 0.5 and 1, t = 0.7 gives f = 0.4.
  float f = (t - k.times[i]) / (k.times[i + 1] - k.times[i]);
  return mix(k.values[i], k.values[i + 1], f);
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::parse(const DataNode& root, std::string name) {
  if (!root.is_object()) root.expect("a clip object");
  check_known_keys(root, {"length", "wrap", "tracks"}, "a clip");
  auto clip = std::make_shared<AnimationClip>();
  clip->name_ = std::move(name);
  auto slash = clip->name_.rfind('/');
  clip->short_name_ = slash == std::string::npos ? clip->name_ : clip->name_.substr(slash + 1);

  DataNode tracks = root["tracks"];
  if (!tracks.is_array()) tracks.expect("a list of tracks");
  float length = 0;
  if (auto l = root.find("length")) {
    length = l->as_float();
    // Written as a negation so that NaN is refused too.
    if (!(length > 0)) l->fail("expected a length in seconds above 0");
  } else {
    for (std::size_t i = 0; i < tracks.size(); ++i) length = std::max(length, latest_key(tracks.at(i)));
    if (!(length > 0)) root.fail("expected a member \"length\" (no key lies after time 0)");
  }
  clip->length_ = length;
  if (auto w = root.find("wrap")) clip->wrap_ = read_wrap(*w);

  std::set<std::string> paths;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    clip->tracks_.push_back(read_track(tracks.at(i), length));
    // The track is already stored at this point, so its path is read back from the clip.
    if (!paths.insert(clip->tracks_.back().path).second)
      tracks.at(i)["path"].fail("expected one track per path; \"" + clip->tracks_.back().path + "\" comes twice");
  }
  return clip;
}

// The length must be above 0, which parse guarantees for a loaded clip; fmod by 0 would give NaN.
float AnimationClip::wrap_time(float time, float length, WrapMode mode) {
  switch (mode) {
    case WrapMode::loop: {
      float t = std::fmod(time, length);
      // fmod keeps the sign of the time, so backward play needs the shift: with length 1, a time
      // of -0.25 becomes 0.75.
      return t < 0 ? t + length : t;
    }
    case WrapMode::ping_pong: {
      float t = std::fmod(time, 2 * length);
      if (t < 0) t += 2 * length;
      // The second half of the double period runs back: with length 1, a time of 1.25 becomes
      // 0.75.
      return t > length ? 2 * length - t : t;
    }
    case WrapMode::once:
    case WrapMode::clamp_forever:
      break;
  }
  return std::clamp(time, 0.f, length);
}

// Channels the track does not key keep the defaults of TrackSample, so a caller must check the
// track's channels before it uses a field.
TrackSample AnimationClip::sample(std::size_t track, float t) const {
  const ClipTrack& k = tracks_[track];
  TrackSample s;
  if (k.channels & kChannelPosition)
    s.position = sample_keys(k.position, t, [](const Vec3& a, const Vec3& b, float f) { return a + (b - a) * f; });
  if (k.channels & kChannelRotation)
    s.rotation = sample_keys(k.rotation, t, [](const Quat& a, const Quat& b, float f) { return glm::slerp(a, b, f); });
  if (k.channels & kChannelScale)
    s.scale = sample_keys(k.scale, t, [](const Vec3& a, const Vec3& b, float f) { return a + (b - a) * f; });
  // Active flags are not mixed: the flag of the last key at or before t holds until the next key.
  if (k.channels & kChannelActive) s.active = k.active.values[segment(k.active, t)] != 0;
  return s;
}

}  // namespace engine
