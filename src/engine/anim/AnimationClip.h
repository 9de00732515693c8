#pragma once
// A clip: keyed local transforms (and active flags) of named descendant
// objects, "bones", over time. Read from assets/animations/<name>.json; the
// format is in docs/data-formats.md. Immutable once loaded and shared by
// every component that plays it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class DataNode;

enum class WrapMode { once, loop, ping_pong, clamp_forever };

template <class E>
struct EnumNames;  // names of enumerations in data files (FieldCodec.h)

template <>
struct EnumNames<WrapMode> {
  static constexpr const char* names[] = {"once", "loop", "ping_pong", "clamp_forever"};
};

// Which channels a track keys (a bit set).
enum Channel : unsigned { kChannelPosition = 1, kChannelRotation = 2, kChannelScale = 4, kChannelActive = 8 };

template <class V>
struct ClipKeys {
  std::vector<float> times;  // strictly increasing
  std::vector<V> values;
  bool empty() const { return times.empty(); }
};

struct ClipTrack {
  std::string path;  // from the animated object, "" for the object itself
  ClipKeys<Vec3> position;
  ClipKeys<Quat> rotation;
  ClipKeys<Vec3> scale;
  ClipKeys<std::uint8_t> active;
  unsigned channels = 0;
};

struct TrackSample {
  Vec3 position{0.f};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1.f};
  bool active = true;
};

class AnimationClip {
 public:
  // Throws DataError naming the place of the fault.
  static std::shared_ptr<const AnimationClip> parse(const DataNode& root, std::string name);

  // Its name in the library, e.g. "walk" or "gun/Shoot".
  const std::string& name() const { return name_; }
  // The last part of the name: what components call the clip ("Shoot").
  const std::string& short_name() const { return short_name_; }
  float length() const { return length_; }
  WrapMode wrap_mode() const { return wrap_; }
  const std::vector<ClipTrack>& tracks() const { return tracks_; }

  // Where in the clip a playing time falls under a wrap mode.
  static float wrap_time(float time, float length, WrapMode mode);
  // The keyed channels of one track at a clip time (0..length).
  TrackSample sample(std::size_t track, float clip_time) const;

 private:
  std::string name_, short_name_;
  float length_ = 1;
  WrapMode wrap_ = WrapMode::once;
  std::vector<ClipTrack> tracks_;
};

using ClipAsset = std::shared_ptr<const AnimationClip>;

}  // namespace engine
