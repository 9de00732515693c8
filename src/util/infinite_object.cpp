/*
 * The static flag is shared by every copy, so the first awake decides which one stays.
 */
#include "util/infinite_object.h"

#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(infinite_object) {}

void infinite_object::awake() {
  if (objCreated) {
    engine::destroy(&object());
    return;
  }
  engine::world().survive_scene_change(&object());
  objCreated = true;
}

}  // namespace game
