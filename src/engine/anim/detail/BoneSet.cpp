/*
 * Maps clip tracks to numbered bone slots, giving each distinct path one slot across the clips
 * bound. Slot numbers index both lists, which grow together, and stay valid until clear.
 */
#include "engine/anim/detail/BoneSet.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace engine {

void BoneSet::clear() {
  paths_.clear();
  bones_.clear();
}

std::vector<int> BoneSet::bind(Object& root, const AnimationClip& clip) {
  std::vector<int> slots;
  slots.reserve(clip.tracks().size());
  for (const ClipTrack& t : clip.tracks()) slots.push_back(slot(root, t.path, clip));
  return slots;
}

// A path without an object still gets a slot. Track and slot positions therefore stay aligned, and
// later clips with that path reuse the slot without another warning.
int BoneSet::slot(Object& root, const std::string& path, const AnimationClip& clip) {
  for (std::size_t i = 0; i < paths_.size(); ++i)
    if (paths_[i] == path) return static_cast<int>(i);
  Object* bone = path.empty() ? &root : root.find_child(path);
  if (!bone)
    log::warning("animation of '" + root.name() + "': clip '" + clip.name() + "' keys '" + path +
                 "', which is not below it");
  paths_.push_back(path);
  bones_.emplace_back(bone);
  return static_cast<int>(paths_.size()) - 1;
}

}  // namespace engine
