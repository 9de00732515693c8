/*
 * Runs a scene load as a routine while update animates the caption on its own frame count. The two
 * meet in `loaded`: show_progress sets it after the pause at the ready point, the routine then
 * lets the scene activate, and the caption stops changing. on_enable clears the flag, so the panel
 * must be enabled before a load is started on it.
 */
#include "menus/loading_text.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/Language_Changer_Manager.h"
#include "menus/ShownTexts.h"

namespace game {

namespace {
// An asynchronous load holds at this progress until its activation is allowed.
constexpr float kReadyProgress = 0.9f;
// Updates between two changes of the caption.
constexpr int kFramesPerDot = 8;
constexpr int kReadyPauseFrames = 15;

void set_text(const engine::Ref<engine::Text>& label, const std::string& s) {
  if (label) label->text = s;
}
void set_shown(const engine::Ref<engine::Text>& label, const char* key) {
  if (label) label->text = Language_Changer_Manager::text_of(key);
}
void set_fill(const engine::Ref<engine::Image>& bar, float fill) {
  if (bar) bar->fill_amount = fill;
}
}  // namespace

FARSHOT_REGISTER(loading_text) {
  c.field<&Self::loading_string>("loading_string");
  c.field<&Self::objs>("objs");
  c.field<&Self::percentage_loaded>("percentage_loaded");
  c.field<&Self::loading_bar>("loading_bar");
  c.field<&Self::changer>("changer");
  c.field<&Self::looper>("looper");
  c.field<&Self::loaded>("loaded");
  c.field<&Self::next_pressed>("next_pressed");
  c.field<&Self::counter>("counter");
  // main_menu_1::play_game reaches this handler by its string, so the two must stay the same.
  c.handler<&Self::start_loading>("start_loading");
  c.handler<&Self::start_loading_loaded>("start_loading_loaded");
  c.handler<&Self::onlick_next_pressed>("onlick_next_pressed");
}

// A `loaded` left over from an earlier load would end the next routine's loop before it showed
// anything or allowed the activation.
void loading_text::on_enable() {
  loaded = false;
  for (auto& o : objs)
    if (o) o->set_active(false);
}

// The 8th update makes changer 1 and shows kLoading1, the 16th shows kLoading2, and the 24th
// returns to kLoading as 3 % 3 is 0. Once loaded, each change shows kLoading.
void loading_text::update() {
  if (++looper < kFramesPerDot) return;
  ++changer;
  looper = 0;
  const int step = changer % 3;
  if (loaded || step == 0)
    set_shown(loading_string, shown_texts::kLoading);
  else if (step == 1)
    set_shown(loading_string, shown_texts::kLoading1);
  else
    set_shown(loading_string, shown_texts::kLoading2);
}

void loading_text::start_loading(const std::string& scene_name) { start_routine(AsynchronousLoad(scene_name)); }

void loading_text::start_loading_loaded() { start_routine(AsynchronousLoad(engine::scenes().active_scene())); }

void loading_text::onlick_next_pressed() {
  if (loaded) next_pressed = true;
}

// The name is taken by value because the routine goes on after its caller has returned, when a
// reference could point at a string that is gone.
engine::Routine loading_text::AsynchronousLoad(std::string scene_name) {
  co_await engine::next_frame();
  std::shared_ptr<engine::SceneLoad> load = engine::scenes().load_async(scene_name);
  load->set_allow_activation(false);
  while (!load->is_done() && !loaded) {
    show_progress(load->progress());
    // This must follow show_progress, which sets `loaded` in the same pass: the loop test ends the
    // routine on that flag, so there is no later turn to allow the activation.
    if (loaded) load->set_allow_activation(true);
    co_await engine::next_frame();
  }
}

// The bar takes the raw progress and the text its share of the ready point: 0.45 fills the bar to
// 0.45 but reads 50%.
void loading_text::show_progress(float p) {
  set_fill(loading_bar, p);
  const int percent = static_cast<int>(std::clamp(p / kReadyProgress, 0.f, 1.f) * 100.f);
  // The ready point is met by exact equality, so the pause and the finish depend on the load
  // reporting this very float.
  if (p != kReadyProgress) {
    set_text(percentage_loaded, std::to_string(percent) + "%");
  } else if (counter < kReadyPauseFrames) {
    // Overrides the 0.9 set above, so that bar and text agree during the pause.
    set_fill(loading_bar, 0.98f);
    set_text(percentage_loaded, "99%");
    ++counter;
  } else {
    loaded = true;
    set_shown(percentage_loaded, shown_texts::kDone);
    set_fill(loading_bar, 1.f);
  }
}

}  // namespace game
