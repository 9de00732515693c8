/*
 * Keeps a working copy of the stored supply counts, shows them on the HUD and spends them one at a
 * time. A spend lowers the copy, writes it to the store and then refreshes the HUD, so all three
 * agree. awake sets up the defaults before start reads the counts.
 */
#include "player/store_item_controller.h"

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"

namespace game {

FARSHOT_REGISTER(store_item_controller) {
  c.field<&Self::jet>("jet");
  c.handler<&Self::bombard_enemies>("bombard_enemies");
  c.handler<&Self::consume_air_strike>("consume_air_strike");
  c.handler<&Self::use_medic_kit>("use_medic_kit");
  c.handler<&Self::consume_rocket>("consume_rocket");
  c.handler<&Self::calculate_variable_values>("calculate_variable_values");
  c.handler<&Self::set_gui_values>("set_gui_values");
}

void store_item_controller::awake() { defaults::supplies_controller(); }

void store_item_controller::start() {
  calculate_variable_values();
  if (engine::Object* gui = engine::find_with_tag(tags::kInGameGui)) gui_script = gui->get<InGameGUI>();
  // gui_script was still empty during the read above, so the counts are pushed here once it has
  // been looked up.
  set_gui_values();
  can_bombar = true;
  player = engine::find_with_tag(tags::kPlayer);
}

void store_item_controller::calculate_variable_values() {
  air_strike_count = get(keys::air_strike_count);
  medic_pack_count = get(keys::medic_pack_count);
  shield_count = get(keys::shield_count);
  rocket_count = get(keys::rocket_count);
  if (gui_script) set_gui_values();
}

void store_item_controller::set_gui_values() {
  if (InGameGUI* gui = gui_script.get())
    gui->set_items_gui_values(air_strike_count, medic_pack_count, shield_count, rocket_count);
}

void store_item_controller::bombard_enemies() {
  if (air_strike_count <= 0) return;
  // Stays at the world origin if neither the player nor a camera is found.
  engine::Vec3 p{0.f};
  if (engine::Object* pl = engine::find_with_tag(tags::kPlayer))
    p = pl->position();
  else if (engine::Object* cam = main_camera_object())
    p = cam->position();
  if (jet) {
    // The jet starts 10 units back on x and 2 below the aim point, then turns to face it.
    engine::Object* copy = engine::instantiate(jet, {p.x - 10, p.y - 2, p.z}, engine::identity_rotation());
    if (copy) copy->look_at(p);
  }
  consume_air_strike();
}

void store_item_controller::consume_air_strike() {
  // At zero nothing is stored, so the count can't go negative; the HUD is refreshed either way.
  if (air_strike_count > 0) set(keys::air_strike_count, --air_strike_count);
  set_gui_values();
}

void store_item_controller::use_medic_kit() {
  // Checked first so that a kit is not spent when there is no player to receive it.
  if (!player || medic_pack_count <= 0) return;
  player->send_message("use_medic_kit");
  set(keys::medic_pack_count, --medic_pack_count);
  set_gui_values();
}

void store_item_controller::consume_rocket() {
  if (!player) return;
  if (rocket_count > 0) {
    set(keys::rocket_count, --rocket_count);
    set_gui_values();
  }
}

}  // namespace game
