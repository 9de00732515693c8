#pragma once
// The single-instance base. The instance is looked up on first use: the one
// component of the type in the scene is adopted (and its object renamed after
// the type); several are all removed with an error; none (or after removing
// several) means a new object that survives scene changes.
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/World.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  static const engine::ClassInfo& static_class() { return engine::Component::static_class(); }

  static T* mInstance() {
    if (T* t = _mInstance.get()) return t;
    const std::string& type = T::static_class().name();
    auto found = engine::world().template find_all_components<T>();
    if (found.size() == 1) {
      _mInstance = found.front();
      found.front()->object().set_name(type);
      return found.front();
    }
    if (found.size() > 1) {
      engine::log::error("You have more than one " + type + " in the scene. You only need 1, it's a singleton!");
      for (T* t : found) engine::destroy(&t->object());
    }
    engine::Object* o = engine::create_object(type);
    T* t = o->add<T>();
    _mInstance = t;
    engine::world().survive_scene_change(o);
    return t;
  }
  static void set_mInstance(T* t) { _mInstance = t; }

 protected:
  static inline engine::Ref<T> _mInstance;
};

}  // namespace game
