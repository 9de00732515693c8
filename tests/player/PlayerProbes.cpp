/*
 * Builds the scene that weapon tests shoot in: small animation clips, projectile templates and a
 * main camera, with helpers that add targets, soldiers and guns. SetUp has to run before gun(),
 * which looks up the clips and templates provided there. A test then places targets, lets frames
 * pass and calls fire(); messages that reach a soldier are kept in its Receiver's lists.
 */
#include "PlayerProbes.h"

#include "core/Tags.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "player/Gun.h"

namespace player_probes {

FARSHOT_REGISTER(Receiver) {
  c.handler<&Self::damage_is>("damage_is");
  c.handler<&Self::make_damage>("make_damage");
  c.handler<&Self::play_head_shot>("play_head_shot");
  c.handler<&Self::play_golden_shot>("play_golden_shot");
}

namespace {
// Builds a one-track clip that raises the child called gun by 0.01 over its length. to_string
// writes six decimals, so a length of 0.1f puts the last key at 0.100000, matching the length
// field.
std::string clip(float length, const char* wrap) {
  return R"({"length": )" + std::to_string(length) + R"(, "wrap": ")" + wrap +
         R"(", "tracks": [{"path": "gun", "position": [[0, [0, 0, 0]], [)" + std::to_string(length) +
         R"(, [0, 0.01, 0]]]}]})";
}
}  // namespace

void Range::SetUp() {
  GameWorld::SetUp();
  engine::ClipLibrary::clear();
  write_asset("animations/gun/Idle.json", clip(1, "loop"));
  write_asset("animations/gun/Shoot.json", clip(0.1f, "once"));
  write_asset("animations/gun/Bolt.json", clip(0.2f, "clamp_forever"));
  write_asset("animations/gun/Reload.json", clip(0.2f, "clamp_forever"));
  write_asset("animations/camera/cam_anim1.json", clip(2.9f, "clamp_forever"));
  auto& lib = engine::TemplateLibrary::instance();
  lib.define("bullet", R"({"name": "bullet", "components": [{"type": "player_bullet_mover"}]})");
  // The #cam reference points at the child's id, so the two must change together.
  lib.define("golden", R"({"name": "golden", "components": [
      {"type": "golden_effect_controller", "cam_object": "#cam"}, {"type": "golden_bullet_starter"}],
    "children": [{"id": "cam", "name": "cam", "components": [
      {"type": "Animation", "clips": ["camera/cam_anim1"], "play_automatically": false},
      {"type": "goBack_to_player"}]}]})");
  camera = create_tagged("camera", game::tags::kMainCamera);
  camera->add<engine::Camera>()->field_of_view = 40;
}

engine::Object* Range::target(engine::Tag tag, float distance, engine::Object* parent) {
  engine::Object* o = engine::create_object(std::string(tag.name()), parent);
  o->set_tag(tag);
  o->set_position({0, 0, distance});
  o->add<engine::BoxCollider>()->size = engine::Vec3(2.f);
  return o;
}

// Only the head gets a collider here, and it stands one unit nearer the camera: soldier(40) has
// its root at 40 and its head at 39.
engine::Object* Range::soldier(float distance) {
  engine::Object* s = create_tagged("soldier", game::tags::kEnemySoldier, {0, 0, distance});
  s->add<Receiver>();
  target(game::tags::kHead, distance - 1, s);
  return s;
}

game::Gun* Range::gun(bool semi_auto, bool machine_gun, bool launcher) {
  engine::Object* o = engine::create_object("weapon");
  // The clips' track moves a child of this name, so the weapon needs one.
  engine::create_object("gun", o);
  auto* anim = o->add<engine::Animation>();
  for (const char* c : {"gun/Idle", "gun/Shoot", "gun/Bolt", "gun/Reload"}) anim->add_clip(engine::ClipLibrary::get(c));
  auto* g = o->add<game::Gun>();
  g->SemiAuto = semi_auto;
  g->is_machine_gun = machine_gun;
  g->is_rocket_launcher = launcher;
  g->InfinityAmmo = !launcher;
  g->gun_damage = 55;
  g->player_bullet = engine::TemplateLibrary::instance().get("bullet");
  g->golden_bullet_obj = engine::TemplateLibrary::instance().get("golden");
  return g;
}

void Range::fire(game::Gun* g) {
  g->timefire = -10;
  g->Shoot();
}

}  // namespace player_probes
