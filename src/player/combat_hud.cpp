#include "player/combat_hud.h"

#include <algorithm>
#include <string>

#include "core/Tags.h"
#include "engine/anim/Animation.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mission/InGameGUI.h"
#include "player/Gun.h"
#include "player/WeaponController.h"
#include "player/WeaponLauncher.h"

namespace game {

FARSHOT_REGISTER(combat_hud) {
  c.field<&Self::rounds_text>("rounds_text");
  c.field<&Self::reserve_text>("reserve_text");
  c.field<&Self::reload_indicator>("reload_indicator");
  c.field<&Self::reload_progress>("reload_progress");
  c.field<&Self::weapon_icon>("weapon_icon");
  c.field<&Self::weapon_sprites>("weapon_sprites");
}

namespace {

constexpr int kBolt = 2, kReloading = 4, kPutAway = 100;

int weapon_kind(const Gun& g) {
  if (g.is_rocket_launcher) return 3;
  if (g.is_machine_gun) return 2;
  return g.SemiAuto ? 1 : 0;
}

// The gun acts when its reload (or bolt) clip passes 0.9 of its length.
float reload_done(const Gun& g) {
  const std::string* pose = g.gunState == kReloading ? &g.ReloadPose : g.gunState == kBolt ? &g.BoltPose : nullptr;
  const auto* clips = g.object().get<engine::Animation>();
  const engine::AnimationState* s = clips && pose ? clips->state(*pose) : nullptr;
  return s ? std::clamp(s->normalized_time() / 0.9f, 0.f, 1.f) : 0.f;
}

}  // namespace

int combat_hud::rounds_ready(const Gun& g) { return g.SemiAuto && !g.is_rocket_launcher ? g.Clip : g.AmmoIn; }

int combat_hud::reserve(const Gun& g) {
  if (g.is_rocket_launcher) return g.AmmoPack;
  if (g.SemiAuto) return g.ClipSize;
  return g.Clip * g.clip_size_bullets;
}

void combat_hud::start() {
  engine::Object* gui = engine::find_with_tag(tags::kInGameGui);
  hud_ = gui ? gui->get<InGameGUI>() : nullptr;
  canvas_ = object().get<engine::Canvas>();
}

void combat_hud::late_update() {
  // Pause, the store, the running pose and the results hide the in-game panel: the controls go with it.
  const bool playing = !hud_ || !hud_->ingame_penel || hud_->ingame_penel->active_in_hierarchy();
  if (canvas_ && canvas_->enabled() != playing) canvas_->set_enabled(playing);
  engine::Object* held = engine::find_with_tag(tags::kGun);
  if (const Gun* g = held ? held->get<Gun>() : nullptr) {
    show_gun(*g);
  } else if (const WeaponController* mount = engine::world().find_component<WeaponController>()) {
    show_mount(*mount);
  }
}

// At a mounted post the player's guns are put away: the readout is the
// mount's weapon in use, its rounds loaded and its magazine, and the reload
// ring fills while it reloads.
void combat_hud::show_mount(const WeaponController& mount) {
  const int i = mount.CurrentWeapon;
  const engine::Object* weapon =
      i >= 0 && i < static_cast<int>(mount.WeaponLists.size()) ? mount.WeaponLists[i].get() : nullptr;
  const WeaponLauncher* launcher = weapon ? weapon->get<WeaponLauncher>() : nullptr;
  if (!launcher) return;
  if (rounds_text) rounds_text->text = std::to_string(std::max(launcher->Ammo, 0));
  if (reserve_text) reserve_text->text = "/ " + std::to_string(std::max(launcher->AmmoMax, 0));
  if (reload_indicator) reload_indicator->set_active(launcher->Reloading);
  if (reload_progress) reload_progress->fill_amount = std::clamp(1 - launcher->ReloadingProcess, 0.f, 1.f);
}

void combat_hud::show_gun(const Gun& g) {
  if (rounds_text) rounds_text->text = std::to_string(std::max(rounds_ready(g), 0));
  if (reserve_text) reserve_text->text = "/ " + std::to_string(std::max(reserve(g), 0));
  const bool fire_hidden = !g.shoot_btn || !g.shoot_btn->active_self();
  // Whenever the gun hides FIRE it is reloading or working the bolt for one.
  if (reload_indicator) reload_indicator->set_active(fire_hidden && g.gunState != kPutAway);
  if (reload_progress) reload_progress->fill_amount = reload_done(g);
  const int kind = weapon_kind(g);
  if (weapon_icon && kind < static_cast<int>(weapon_sprites.size())) weapon_icon->sprite = weapon_sprites[kind];
}

}  // namespace game
