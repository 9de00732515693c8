#pragma once
// Hides its mesh for the first 0.03 s after creation (while a copied object
// settles into place) and, unless it rides a boat, detaches it from its
// parent so that it stays where it was placed.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class enable_after : public engine::Component {
  FARSHOT_COMPONENT(enable_after, engine::Component)
 public:
  bool is_boat = false;
  engine::Ref<engine::MeshRenderer> mesh;  // its own renderer when not set

  void awake() override;
  void enable_mesh();
  // Answers "destroy" from spawners without removing anything: the object
  // outlives the one that placed it.
  void destroy() {}
};

}  // namespace game
