#pragma once
// One flying piece of a shattered model: a child-less object with a
// BoxCollider of size 1 and a Rigidbody; its object's scale is the piece's
// size. The drawing module draws `mesh` (a mesh library name) with the
// object's world matrix, in `colour`.
#include <string>

#include "engine/scene/ClassBuilder.h"

namespace engine {

class DebrisPiece : public Component {
  FARSHOT_COMPONENT(DebrisPiece, Component)
 public:
  std::string mesh = "box";
  Color colour{0.35f, 0.35f, 0.33f, 1};
};

}  // namespace engine
