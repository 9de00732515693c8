/*
 * Compares the left-handed setting with the side last placed and acts only when they differ. The
 * layout is captured once in awake, and both sides are worked out from that copy, so repeated
 * switching cannot drift. A label that is not ready holds back the whole switch until a later
 * update.
 */
#include "util/hand_side.h"

#include "core/PlayerSettings.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/Langauge_Changer_UI_Text.h"
#include "menus/Language_Changer_Manager.h"

namespace game {

FARSHOT_REGISTER(hand_side) {
  c.field<&Self::mirror_place>("mirror_place");
  c.field<&Self::mirrored_text>("mirrored_text");
}

void hand_side::awake() {
  if (auto* r = object().get<engine::RectTransform>()) {
    anchor_min_ = r->anchor_min;
    anchor_max_ = r->anchor_max;
    pivot_ = r->pivot;
  }
  position_ = object().local_position();
  turn_ = engine::euler_angles(object().local_rotation()).z;
}

void hand_side::update() {
  const int side = settings::left_handed() ? 1 : 0;
  if (side == placed_) return;
  // Returns before placed_ is recorded, so the next frame tries again and place and text change
  // together.
  if (!mirrored_text.empty() && !label(side == 1)) return;  // its translator has not read its key yet
  placed_ = side;
  if (mirror_place) place(side == 1);
}

void hand_side::place(bool mirrored) {
  auto* r = object().get<engine::RectTransform>();
  if (!r) return;
  // Each mirrored edge comes from the opposite one, which keeps min left of max: 0.7 to 0.9
  // becomes 0.1 to 0.3.
  r->anchor_min = mirrored ? engine::Vec2(1 - anchor_max_.x, anchor_min_.y) : anchor_min_;
  r->anchor_max = mirrored ? engine::Vec2(1 - anchor_min_.x, anchor_max_.y) : anchor_max_;
  r->pivot = mirrored ? engine::Vec2(1 - pivot_.x, pivot_.y) : pivot_;
  object().set_local_position(mirrored ? engine::Vec3(-position_.x, position_.y, position_.z) : position_);
  object().set_local_rotation(engine::euler(0, 0, mirrored ? -turn_ : turn_));
}

bool hand_side::label(bool mirrored) {
  auto* text = object().get<engine::Text>();
  auto* translator = object().get<Langauge_Changer_UI_Text>();
  if (!translator) {  // a sign, not a word: written as it is
    if (!text) return false;
    if (own_text_.empty()) own_text_ = text->text;
    text->text = mirrored ? mirrored_text : own_text_;
    return true;
  }
  if (!translator->save_orignal_word) return false;
  // Kept before the first overwrite; later calls would read back the mirrored key.
  if (own_text_.empty()) own_text_ = translator->temp;
  translator->temp = mirrored ? mirrored_text : own_text_;
  translator->translate();
  if (!Language_Changer_Manager::Instance() && text) text->text = translator->temp;
  return true;
}

}  // namespace game
