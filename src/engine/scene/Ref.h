#pragma once
// Weak reference to a scene object or component: reads as empty once its
// target has been removed. Fields of components that point at other objects
// use it, so data loading can remap them when a template is copied.
#include <type_traits>

#include "engine/scene/Handle.h"

namespace engine {

class Object;
class Component;

namespace detail {
Handle handle_of(const Object* o);  // so Ref<Object> needs no complete Object
}

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target);  // defined in Object.h / Component.h users via handle_of

  T* get() const {
    void* p = handles::lookup(handle_);
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, Object>) {
      return static_cast<Object*>(p);
    } else {
      return static_cast<T*>(static_cast<Component*>(p));
    }
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  Handle handle() const { return handle_; }
  void reset() { handle_ = {}; }
  bool operator==(const Ref& o) const { return handle_ == o.handle_; }

 private:
  Handle handle_;
};

template <class T>
Ref<T>::Ref(T* target) {
  if (!target) return;
  if constexpr (std::is_same_v<T, Object>)
    handle_ = detail::handle_of(target);
  else
    handle_ = target->handle();
}

}  // namespace engine
