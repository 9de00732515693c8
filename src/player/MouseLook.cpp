#include "player/MouseLook.h"

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "player/FPSController.h"

namespace game {

FARSHOT_REGISTER(MouseLook) {
  c.field<&Self::axes>("axes");
  c.field<&Self::sensitivityX>("sensitivityX");
  c.field<&Self::sensitivityY>("sensitivityY");
  c.field<&Self::minimumX>("minimumX");
  c.field<&Self::maximumX>("maximumX");
  c.field<&Self::minimumY>("minimumY");
  c.field<&Self::maximumY>("maximumY");
  c.field<&Self::noiseX>("noiseX");
  c.field<&Self::noiseY>("noiseY");
  c.handler<&Self::do_not_move>("do_not_move");
  c.handler<&Self::now_move>("now_move");
  c.handler<&Self::new_limits_set>("new_limits_set");
}

void MouseLook::new_limits_set(engine::Vec3 v) {
  minimumX = x_min_limit = v.y;
  maximumX = x_max_limit = v.x;
}

void MouseLook::start() {
  x_max_limit = maximumX;
  x_min_limit = minimumX;
  y_min_limit = minimumY;
  y_max_limit = maximumY;
  minimumY = -40;
  maximumY = 40;
  engine::Object* hud = engine::find_with_tag(tags::kInGameGui);
  gui_script = hud ? hud->get<InGameGUI>() : nullptr;
  move_step({0, 0});
}

void MouseLook::late_update() {
  if (gui_script && gui_script->Mode != 0) return;
  const auto& touches = engine::input::touches();
  if (touches.empty()) slider_finger_id = -1;
  const float half_width = static_cast<float>(engine::screen::width()) * 0.5f;
  for (const engine::Touch& t : touches) {
    if (t.finger_id == slider_finger_id_not_move) continue;
    if (t.phase == engine::TouchPhase::began && slider_finger_id == -1 && t.position.x < half_width)
      slider_finger_id = t.finger_id;
    if (t.finger_id != slider_finger_id) continue;
    if (t.phase == engine::TouchPhase::moved) move_step(t.delta_position);
    if (!t.is_down()) slider_finger_id = -1;
  }
  rotationXtemp = engine::clamp(rotationXtemp, x_min_limit, x_max_limit);
  rotationYtemp = engine::clamp(rotationYtemp, y_min_limit, y_max_limit);
}

void MouseLook::move_step(engine::Vec2 delta) {
  if (axes == RotationAxes::MouseXAndY) {
    const engine::Camera* cam = engine::Camera::main();
    sensitivityX = sensitivityY = (cam ? cam->field_of_view : 60.f) / 600;
    noise_step(noisedeltaX, noisedeltaY, noiseX, noiseY);
    rotationXtemp += delta.x * sensitivityX * sensitivity + noisedeltaX;
    rotationYtemp += delta.y * sensitivityY * sensitivity + noisedeltaY;
    const float scale = engine::time().time_scale();
    rotationX += scale * (rotationXtemp - rotationX) / 3;
    rotationY += scale * (rotationYtemp - rotationY) / 3;
    rotationY = engine::clamp(rotationY, minimumY, maximumY);
    const engine::Quat target = engine::euler(-rotationY, rotationX, 0);
    object().set_local_rotation(engine::lerp(object().rotation(), target, engine::time().delta_time() * 9));
  }
  if (get(keys::tut) == 1 && !once) {
    once = true;
    if (engine::Object* tutorial = engine::find_with_tag(tags::kTutorial)) tutorial->send_message("Zoom_tut");
  }
}

}  // namespace game
