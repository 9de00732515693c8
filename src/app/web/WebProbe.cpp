// What the page's test reads of the running game (tools/web/test/): the
// open scene, the saved coins, the kill count, the main camera's field of
// view, whether an object by name shows, where a shown interface element of
// that name is on the screen, and where the soldier nearest the crosshair
// stands on it, and where the navigation agents are on the ground (x, z, and
// whether they stand on the walkable surface). The test then touches those
// places as a player would. Screen positions are CSS pixels from the page's
// top-left corner.
#include <emscripten.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/HudView.h"
#include "app/TargetPicker.h"
#include "core/PrefKeys.h"
#include "engine/base/Screen.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "mission/GameManager.h"

namespace {

std::string number(double v) { return std::to_string(static_cast<long long>(v < 0 ? v - 0.5 : v + 0.5)); }

std::string point(float x, float y) {
  return "{\"x\":" + number(x) + ",\"y\":" + number(engine::screen::height() - y) + "}";
}

// Whether `o` is named by `path`: its own name last, and the names before
// it ("Weapon_Selection/play") those of ancestors, in order, at any depth.
bool named(const engine::Object& o, std::string_view path) {
  const auto slash = path.rfind('/');
  if (o.name() != path.substr(slash == std::string_view::npos ? 0 : slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (const engine::Object* a = o.parent(); a; a = a->parent())
    if (named(*a, path.substr(0, slash))) return true;
  return false;
}

// The first shown object so named whose rectangle's middle lies on the
// screen: panels that slide keep their other cards active beside it.
std::optional<engine::Rect> on_screen_rect(std::string_view path) {
  const float w = static_cast<float>(engine::screen::width()), h = static_cast<float>(engine::screen::height());
  for (const auto& o : engine::world().objects()) {
    if (!o->active_in_hierarchy() || !named(*o, path)) continue;
    auto* rect = o->get<engine::RectTransform>();
    if (!rect) continue;
    const engine::Rect r = rect->screen_rect();
    const engine::Vec2 c = r.min + r.size * 0.5f;
    if (c.x >= 0 && c.y >= 0 && c.x <= w && c.y <= h) return r;
  }
  return std::nullopt;
}

std::string element(const char* name) {
  if (!name || !*name) return "null";
  auto r = on_screen_rect(name);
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

std::string agents() {
  std::string out = "[";
  for (auto* a : engine::world().find_all_components<engine::NavMeshAgent>()) {
    const engine::Vec3 p = a->object().position();
    if (out.size() > 1) out += ',';
    out += "[" + std::to_string(p.x) + "," + std::to_string(p.z) + "," + (a->is_on_nav_mesh() ? "1" : "0") + "]";
  }
  return out + "]";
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
        ",\"element\":" + element(element_name) + ",\"target\":" + target() + ",\"agents\":" + agents() + "}";
  return out.c_str();
}
