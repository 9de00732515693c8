#include "player/mounted_post.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/scene/World.h"

namespace game {

FARSHOT_REGISTER(mounted_post) { c.field<&Self::hide_buttons>("hide_buttons"); }

void mounted_post::start() {
  if (engine::Object* camera = main_camera_object()) object().set_parent(camera, false);
}

// After every start: the player's weapon holder raises the equipped gun at its own.
void mounted_post::update() {
  if (done_) return;
  done_ = true;
  if (engine::Object* player = engine::find_with_tag(tags::kPlayer))
    player->send_message("hide_gun", engine::Send::dont_require_receiver);
  for (const std::string& name : hide_buttons)
    if (engine::Object* button = engine::world().find_object(name)) button->set_active(false);
}

}  // namespace game
