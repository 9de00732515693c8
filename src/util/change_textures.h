#pragma once
// Dresses a soldier's mesh in one of `textures`: a random one when created
// (unless `not_random`), or the one "change_tex" names.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class change_textures : public engine::Component {
  FARSHOT_COMPONENT(change_textures, engine::Component)
 public:
  bool not_random = false;
  std::vector<engine::Texture> textures;

  void awake() override;
  void change_tex(int n);
};

}  // namespace game
