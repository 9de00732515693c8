#pragma once
// The bones one component animates: objects below its own object, found by
// path once and then kept as weak references (a removed bone is skipped).
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;

class BoneSet {
 public:
  void clear();
  // One slot per track of the clip (shared by clips that key the same path).
  // A path that names no object logs one warning and leaves its slot empty.
  std::vector<int> bind(Object& root, const AnimationClip& clip);
  std::size_t size() const { return bones_.size(); }
  Object* bone(int slot) const { return bones_[slot].get(); }

 private:
  int slot(Object& root, const std::string& path, const AnimationClip& clip);

  std::vector<std::string> paths_;
  std::vector<Ref<Object>> bones_;
};

}  // namespace engine
