#pragma once
// The mouse-and-keyboard and gamepad schemes beside touch, on the player.
// While a mission is being played with a mouse (the last pointing came from a
// mouse, not a touch screen) the pointer is locked: the mouse turns the view
// through the look (the same degrees per pixel as a drag). While it is played
// with a mouse or a gamepad, the actions of the control table press the HUD's
// own buttons, so every rule of a button (hidden while reloading, the store
// when a supply is out, ...) holds for its key too; the gamepad's menu
// highlight rests meanwhile. A pause, a panel or the end of the mission frees
// the pointer for the panels. A window that loses the focus in play pauses
// the mission (the sound is silent meanwhile); coming back waits for the
// player to resume.
#include "engine/scene/ClassBuilder.h"

namespace game {

class InGameGUI;

class DesktopControls : public engine::Component {
  FARSHOT_COMPONENT(DesktopControls, engine::Component)
 public:
  engine::Ref<engine::Object> fire_button, scope_button, zoom_in_button, zoom_out_button, weapon_button, med_kit_button,
      air_strike_button, pause_button, ingame_panel;

  void start() override;
  void update() override;
  void on_disable() override;
  void on_destroy() override { on_disable(); }

  // The mission is being played: running, its HUD on the screen.
  bool playing() const;
  // The pointer should be locked now.
  bool wants_lock() const;

 private:
  void pause_when_unfocused();
  void rest_menu_highlight(bool rest);
  void act();
  void fire();
  void hold_breath(bool held);

  engine::Ref<InGameGUI> hud_;
  bool locked_ = false;
  bool highlight_resting_ = false;
  bool holding_breath_ = false;
};

}  // namespace game
