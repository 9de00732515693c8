/*
 * Chooses between rating and more games from the stored yes_no_rate_us, where zero means more
 * games. The choice is drawn at start and on later enablings. A click reads the setting again and
 * sends the matching message to the object that carries links.
 */
#include "menus/rate_us_check.h"

#include "core/PrefKeys.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/Language_Changer_Manager.h"
#include "menus/ShownTexts.h"
#include "promotion/links.h"

namespace game {

FARSHOT_REGISTER(rate_us_check) {
  c.field<&Self::icon>("icon");
  c.field<&Self::rate_us_sprite>("rate_us_sprite");
  c.field<&Self::more_games_sprite>("more_games_sprite");
  c.handler<&Self::Do_Rate_Us_Things>("Do_Rate_Us_Things");
  c.handler<&Self::call_listner>("call_listner");
}

void rate_us_check::start() {
  started_once_ = true;
  // The label is the first direct child with a Text; deeper children are not searched. Without one
  // the button still gets its icon and its click.
  for (engine::Object* child : object().children())
    if (auto* t = child->get<engine::Text>()) {
      text = t;
      break;
    }
  Do_Rate_Us_Things();
}

// The first enabling comes before start, which does the same.
void rate_us_check::on_enable() {
  if (started_once_) Do_Rate_Us_Things();
}

void rate_us_check::Do_Rate_Us_Things() {
  const bool rate = get(keys::yes_no_rate_us) != 0;  // yes, or not asked yet
  if (text) text->text = Language_Changer_Manager::text_of(rate ? shown_texts::kRateUs : shown_texts::kMoreGames);
  if (auto* button = object().get<engine::Button>()) {
    engine::Binding b;
    b.target = &object();
    b.method = "call_listner";
    // Replaces the whole list instead of adding to it, so drawing again on each enabling does not
    // make one click call the handler several times.
    button->on_click = {b};
  }
  if (icon) icon->sprite = rate ? rate_us_sprite : more_games_sprite;
}

// Reads the setting afresh, so the click follows an answer given since the caption was drawn. With
// no links component in the world it does nothing.
void rate_us_check::call_listner() {
  const engine::Name message = get(keys::yes_no_rate_us) != 0 ? "open_rate_us_link" : "open_more_games_link";
  if (auto* promo = engine::world().find_component<links>())
    promo->object().send_message(message, {}, engine::Send::dont_require_receiver);
}

}  // namespace game
