#pragma once
// Advances every enabled Animation and Animator of the world by the scaled
// frame time (after the frame ticks, before the late ticks) and writes their
// poses. Clip animations write first, controllers after them, so a
// controller's clip wins on a bone both key. At time scale 0 nothing moves;
// a pose asked for while frozen (play, cross-fade, a new state) is still
// written. Works headless: it only touches transforms.
#include <vector>

#include "engine/scene/System.h"

namespace engine {

class Animation;
class Animator;

class AnimationSystem : public System {
 public:
  const char* name() const override { return "animation"; }
  void after_update() override;

  // The running world's system, or null.
  static AnimationSystem* find();
  void add(Animation* a);
  void remove(Animation* a);
  void add(Animator* a);
  void remove(Animator* a);
  std::size_t animation_count() const;
  std::size_t animator_count() const;

 private:
  // Members may leave while the list is walked (a pose can switch a bone
  // off, and with it a component below): they leave a hole until the walk ends.
  template <class T>
  class Members {
   public:
    void add(T* t);
    void remove(T* t);
    std::size_t count() const;
    template <class Fn>
    void each(Fn fn);

   private:
    std::vector<T*> items_;
    bool walking_ = false;
    bool holes_ = false;
  };

  Members<Animation> animations_;
  Members<Animator> animators_;
};

}  // namespace engine
