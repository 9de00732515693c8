#include "menus/tut_manager.h"

#include "core/Wiring.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"

namespace game {

FARSHOT_REGISTER(tut_manager) {
  c.field<&Self::should_show_help>("should_show_help");
  c.field<&Self::main_camera_obj>("main_camera_obj");
  c.field<&Self::circle_tex>("circle_tex");
  c.field<&Self::circle_texR>("circle_texR");
  c.field<&Self::enemy_hint_obj>("enemy_hint_obj");
  c.handler<&Self::custom_start>("custom_start");
  c.handler<&Self::send_hint_effect>("send_hint_effect");
  c.handler<&Self::stop_help>("stop_help");
}

void tut_manager::custom_start() {
  engine::Camera* cam = engine::Camera::main();
  main_camera_obj = cam ? &cam->object() : main_camera_object();
  if (GameManager::level_no >= 1 && GameManager::level_no <= 3) send_hint_effect();
}

// Only the first levels get hints. The soldiers are looked up, but marking
// them on screen is not part of the game.
void tut_manager::send_hint_effect() { (void)engine::find_all_with_tag("enemy_soldier"); }

void tut_manager::stop_help() {
  should_show_help = false;
  object().set_active(false);
}

}  // namespace game
