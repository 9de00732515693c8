#pragma once
// Relays a texture number to `obj` as "change_tex" (a skin chosen by another
// component, answered by change_textures).
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class texture_no : public engine::Component {
  FARSHOT_COMPONENT(texture_no, engine::Component)
 public:
  engine::Ref<engine::Object> obj;

  void texture_is(int no);
};

}  // namespace game
