/*
 * Keeps the lists of animations and animators and ticks them once per frame with the same time
 * step. Both lists tolerate members joining or leaving from inside a tick.
 */
#include "engine/anim/detail/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SystemRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER_SYSTEM(AnimationSystem);

template <class T>
void AnimationSystem::Members<T>::add(T* t) {
  // Adding a member twice has no effect, so it is not ticked twice in a frame.
  if (std::find(items_.begin(), items_.end(), t) == items_.end()) items_.push_back(t);
}

template <class T>
void AnimationSystem::Members<T>::remove(T* t) {
  auto it = std::find(items_.begin(), items_.end(), t);
  if (it == items_.end()) return;
  // During a walk the slot is only emptied, because moving the last member into it could make the
  // walk skip that member. Outside a walk the swap with the last is quick but changes the order.
  if (walking_) {
    *it = nullptr;
    holes_ = true;
  } else {
    *it = items_.back();
    items_.pop_back();
  }
}

template <class T>
std::size_t AnimationSystem::Members<T>::count() const {
  return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](T* t) { return t != nullptr; }));
}

template <class T>
template <class Fn>
void AnimationSystem::Members<T>::each(Fn fn) {
  walking_ = true;
  // Members added during the walk wait for the next frame.
  std::size_t n = items_.size();
  // Walks by index because an add may reallocate the list. If B leaves [A, B, C] during A's tick,
  // the walk meets a null, goes on to C, and the list is then packed to [A, C].
  for (std::size_t i = 0; i < n; ++i)
    if (T* t = items_[i]) fn(*t);
  walking_ = false;
  if (holes_) {
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    holes_ = false;
  }
}

void AnimationSystem::add(Animation* a) { animations_.add(a); }
void AnimationSystem::remove(Animation* a) { animations_.remove(a); }
void AnimationSystem::add(Animator* a) { animators_.add(a); }
void AnimationSystem::remove(Animator* a) { animators_.remove(a); }
std::size_t AnimationSystem::animation_count() const { return animations_.count(); }
std::size_t AnimationSystem::animator_count() const { return animators_.count(); }

AnimationSystem* AnimationSystem::find() { return world().system<AnimationSystem>(); }

void AnimationSystem::after_update() {
  float dt = time().delta_time();
  animations_.each([dt](Animation& a) { a.tick(dt); });
  animators_.each([dt](Animator& a) { a.tick(dt); });
}

}  // namespace engine
