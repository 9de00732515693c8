#include "player/GunHanddle.h"

#include "core/PrefKeys.h"
#include "core/game_data.h"
#include "engine/render/Camera.h"
#include "player/FPSController.h"
#include "player/Gun.h"

namespace game {

FARSHOT_REGISTER(GunHanddle) {
  c.field<&Self::FPScamera>("FPScamera");
  c.field<&Self::Guns>("Guns");
  c.handler<&Self::Shoot>("Shoot");
  c.handler<&Self::Zoom>("Zoom");
  c.handler<&Self::Reload>("Reload");
  c.handler<&Self::ZoomAdjust>("ZoomAdjust");
  c.handler<&Self::HoldBreath>("HoldBreath");
  c.handler<&Self::switch_message>("SwitchGun");
  c.handler<&Self::hide_gun>("hide_gun");
}

void GunHanddle::start() {
  if (Guns.empty())
    for (Gun* g : object().get_all_in_children<Gun>(true)) Guns.emplace_back(g);
  for (auto& g : Guns) {
    if (!g) continue;
    if (FPScamera) {
      g->NormalCamera = FPScamera.get();
      g->fovTemp = FPScamera->field_of_view;
    }
  }
  temp = game_data::Instance()->ist_weapon_no();
  SwitchGun(temp);
}

void GunHanddle::Shoot() {
  if (CurrentGun) CurrentGun->Shoot();
}

void GunHanddle::Zoom() {
  if (CurrentGun) CurrentGun->Zoom();
}

void GunHanddle::Reload() {
  if (CurrentGun) CurrentGun->Reload();
}

void GunHanddle::ZoomAdjust(int d) {
  if (CurrentGun) CurrentGun->ZoomDelta(d);
}

void GunHanddle::HoldBreath(int n) {
  if (CurrentGun && CurrentGun->FPSmotor) CurrentGun->FPSmotor->Holdbreath(static_cast<float>(n));
}

bool GunHanddle::owned(int i) const {
  if (i == 0) return true;  // what a fresh install holds
  const Gun* g = Guns[i].get();
  if (g && g->is_rocket_launcher) return true;
  return get(keys::weapons_unlocked(i)) != 0;
}

// Round the list as always, past the weapons not bought and past another
// entry of the weapon already in hand (a fresh install's rifle is weapon 1
// too); with nothing else owned the weapon in hand is raised again.
void GunHanddle::SwitchGun() {
  const int count = static_cast<int>(Guns.size());
  int i = temp;
  for (int step = 0; step < count; ++step) {
    i = i < count - 1 ? i + 1 : 0;
    if (Guns[i] && owned(i) && Guns[i].get() != CurrentGun.get()) {
      temp = i;
      break;
    }
  }
  SwitchGun(temp);
}

void GunHanddle::SwitchGun(int i) {
  if (!FPScamera || !FPScamera->enabled()) return;
  for (auto& g : Guns)
    if (g) g->SetActive(false);
  if (i < 0 || i >= static_cast<int>(Guns.size()) || !Guns[i]) return;
  GunIndex = i;
  CurrentGun = Guns[i]->object().get<Gun>();
  Guns[i]->SetActive(true);
}

// "SwitchGun" without an argument steps to the next weapon; with one it picks it.
void GunHanddle::switch_message(const engine::Value& v) {
  if (v.kind() == engine::Value::Kind::none) {
    SwitchGun();
  } else {
    SwitchGun(v.as_int());
  }
}

void GunHanddle::hide_gun() {
  Gun::Zooming = false;
  if (CurrentGun) CurrentGun->object().set_active(false);
}

}  // namespace game
