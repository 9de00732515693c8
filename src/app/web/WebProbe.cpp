// What the page's test reads of the running game (tools/web/test/): the
// open scene, the saved coins, the kill count, the main camera's field of
// view, whether an object by name shows and where a shown interface
// element is and where the soldier nearest the crosshair stands on the
// screen. The test then touches those places as a player would. Positions
// are CSS pixels from the page's top-left corner.
#include <emscripten.h>

#include <string>

#include "app/HudView.h"
#include "app/TargetPicker.h"
#include "core/PrefKeys.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"

namespace {

std::string number(double v) { return std::to_string(static_cast<long long>(v < 0 ? v - 0.5 : v + 0.5)); }

std::string point(float x, float y) {
  return "{\"x\":" + number(x) + ",\"y\":" + number(engine::screen::height() - y) + "}";
}

std::string element(const char* name) {
  if (!name || !*name) return "null";
  auto r = app::HudView::rect_of(name);
  if (!r) return "null";
  const engine::Vec2 lo = r->min, hi = r->max();
  return "{\"x\":" + number(lo.x) + ",\"y\":" + number(engine::screen::height() - hi.y) +
         ",\"w\":" + number(hi.x - lo.x) + ",\"h\":" + number(hi.y - lo.y) + "}";
}

std::string target() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return "null";
  auto t = app::TargetPicker().pick(*camera, nullptr);
  if (!t || t->kind != app::TargetKind::soldier) return "null";
  const engine::Vec3 s = camera->world_to_screen_point(t->aim_point);
  if (s.z <= 0) return "null";
  std::string out = point(s.x, s.y);
  out.pop_back();
  out += std::string(",\"under_crosshair\":") +
         (app::TargetPicker::under_crosshair(*camera, *t->object) ? "true" : "false") + "}";
  return out;
}

double camera_fov() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->field_of_view : 0;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* farshot_probe(const char* element_name) {
  static std::string out;
  out = "{\"scene\":\"" + engine::scenes().active_scene() +
        "\",\"frame\":" + std::to_string(engine::time().frame_count()) +
        ",\"coins\":" + std::to_string(game::get(game::keys::total_coins)) +
        ",\"kills\":" + std::to_string(game::GameManager::soldier_killed) +
        ",\"width\":" + std::to_string(engine::screen::width()) +
        ",\"height\":" + std::to_string(engine::screen::height()) + ",\"fov\":" + number(camera_fov()) +
        ",\"shown\":" + (element_name && *element_name && app::HudView::shows(element_name) ? "true" : "false") +
        ",\"element\":" + element(element_name) + ",\"target\":" + target() + "}";
  return out.c_str();
}
