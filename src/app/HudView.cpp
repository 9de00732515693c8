/*
 * Looks interface objects up by name in the open world and reads their rectangles and texts. Each
 * look-up starts in shown_object, so a missing object and a hidden one give the same answer:
 * nothing, false or the method's fallback number. No state is kept between calls, so an answer
 * holds only for the moment it was asked.
 */
#include "app/HudView.h"

#include <cstdlib>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

engine::Object* shown_object(std::string_view name) {
  engine::Object* o = engine::world().find_object(name);
  return o && o->active_in_hierarchy() ? o : nullptr;
}

// atoi reads the leading digits, so "120 x" gives 120. A text with no leading number gives 0, not
// `otherwise`, which stands for a missing, hidden or empty label.
int number_in(std::string_view label_name, int otherwise) {
  engine::Object* o = shown_object(label_name);
  auto* text = o ? o->get<engine::Text>() : nullptr;
  if (!text || text->text.empty()) return otherwise;
  return std::atoi(text->text.c_str());
}

}  // namespace

std::optional<engine::Rect> HudView::rect_of(std::string_view name) {
  engine::Object* o = shown_object(name);
  auto* rect = o ? o->get<engine::RectTransform>() : nullptr;
  if (!rect) return std::nullopt;
  return rect->screen_rect();
}

std::optional<engine::Vec2> HudView::centre_of(std::string_view name) {
  auto r = rect_of(name);
  if (!r) return std::nullopt;
  return r->min + r->size * 0.5f;
}

bool HudView::shows(std::string_view name) { return shown_object(name) != nullptr; }

int HudView::health() {
  engine::Object* bar = shown_object("health");
  if (!bar) return 100;
  engine::Object* value = bar->find_child("value");
  auto* text = value ? value->get<engine::Text>() : nullptr;
  return text && !text->text.empty() ? std::atoi(text->text.c_str()) : 100;
}

int HudView::supply_count(std::string_view button) {
  engine::Object* o = shown_object(button);
  engine::Object* count = o ? o->find_child("count") : nullptr;  // the label, or its badge
  // The badge can be hidden while its button shows, so it gets its own visibility test before its
  // text is read.
  auto* text = count && count->active_in_hierarchy() ? count->get_in_children<engine::Text>() : nullptr;
  return text && !text->text.empty() ? std::atoi(text->text.c_str()) : 0;
}

std::string_view HudView::clock_stopping_panel() {
  // The order decides which panel is named when several show: with pause_panel and store_panel
  // both up, the answer is "pause_panel". The names are literals, so the returned view stays
  // valid.
  for (std::string_view panel : {"start_panel", "pause_panel", "store_panel", "nec_panel", "not_enough_panel",
                                 "loading_obj", "level_success_panel", "level_fail_panel"})
    if (shows(panel)) return panel;
  return {};
}

std::optional<engine::Vec2> HudView::ad_close_button() {
  engine::Object* ads = shown_object("house_interstitial");
  if (!ads) return std::nullopt;
  for (engine::Object* ad : ads->children()) {
    if (!ad->active_in_hierarchy()) continue;
    engine::Object* card = ad->find_child("card");
    engine::Object* close = card ? card->find_child("close") : nullptr;
    auto* rect = close && close->active_in_hierarchy() ? close->get<engine::RectTransform>() : nullptr;
    // An ad without a visible close button is passed over, and the search goes on to the next one.
    if (!rect) continue;
    const engine::Rect r = rect->screen_rect();
    return r.min + r.size * 0.5f;
  }
  return std::nullopt;
}

int HudView::coins_shown() { return won_panel_shown() ? number_in("won_coins", -1) : -1; }

}  // namespace app
