/*
 * Builds the shared range for weapon tests: SetUp prepares the templates, the camera and the HUD,
 * launcher() and probe() place weapons and targets in that world, and count_named() tells how many
 * objects of a name are left. SetUp must run first, since launcher() fetches the "shot" template
 * defined there.
 */
#include "LauncherRange.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "player/WeaponLauncher.h"

namespace launcher_range {

FARSHOT_REGISTER(ExplodeProbe) { c.handler<&Self::explode>("explode"); }

void ExplodeProbe::explode(const engine::Value& v) {
  // The payload decides the counter: a point is stored, and anything else, including no value,
  // adds to vehicle_explodes.
  if (v.kind() == engine::Value::Kind::point)
    points.push_back(v.as_point());
  else
    ++vehicle_explodes;
}

void Range::SetUp() {
  GameWorld::SetUp();
  auto& lib = engine::TemplateLibrary::instance();
  lib.define("shot", R"({"name": "shot"})");
  lib.define("bullet", R"({"name": "bullet", "components": [{"type": "player_bullet_mover"}]})");
  camera = create_tagged("camera", game::tags::kMainCamera);
  camera->add<engine::Camera>();
  engine::Object* hud = create_tagged("hud", game::tags::kInGameGui);
  gui = hud->add<game::InGameGUI>();
  gui->can_fire = true;
}

game::WeaponLauncher* Range::launcher(const char* name) {
  auto* l = engine::create_object(name)->add<game::WeaponLauncher>();
  l->Missile = engine::TemplateLibrary::instance().get("shot");
  return l;
}

engine::Object* Range::probe(engine::Tag tag, engine::Vec3 at) {
  engine::Object* o = engine::create_object(std::string(tag.name()));
  o->set_tag(tag);
  o->set_position(at);
  o->add<ExplodeProbe>();
  o->add<engine::BoxCollider>()->size = engine::Vec3(2.f);
  return o;
}

int Range::count_named(const std::string& name) {
  int n = 0;
  // An object marked for destruction can still be in the world's list, so it is left out of the
  // count.
  for (auto& o : engine::world().objects()) n += o->name() == name && !o->destroy_pending();
  return n;
}

}  // namespace launcher_range
