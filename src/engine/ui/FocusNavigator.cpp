#include "engine/ui/FocusNavigator.h"

#include <imgui.h>

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/detail/UISystem.h"
#include "engine/ui/detail/UiLayout.h"

namespace engine {
namespace {

// The stick steps once past this tilt, again after the first wait, then at the repeat.
constexpr float kStickStep = 0.5f;
constexpr double kFirstRepeat = 0.4, kRepeat = 0.15;
// A slider's step for one press, as a share of its range.
constexpr float kSliderStep = 0.05f;
// How far aside a control may lie for a step to reach it: tan 60 degrees.
constexpr float kSideReach = 1.732f;

bool within(const Object* o, const Object* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

const InputSystem* input() { return world().system<InputSystem>(); }

}  // namespace

std::vector<FocusNavigator::Candidate> FocusNavigator::candidates(const UiLayout& layout) {
  std::vector<Candidate> out;
  for (const UiElement& e : layout.elements()) {
    Candidate c;
    c.object = e.object;
    c.button = e.object->get<Button>();
    c.slider = e.object->get<Slider>();
    const bool usable = (c.button && c.button->interactable && c.button->is_active_and_enabled()) ||
                        (c.slider && c.slider->interactable && c.slider->is_active_and_enabled());
    if (!usable) continue;
    c.bounds = e.geometry.screen_bounds();
    const Vec2 middle = c.centre();
    if (e.clipped && !e.clip.contains(middle)) continue;  // scrolled out of its view
    if (!within(layout.raycast(middle), e.object)) continue;
    out.push_back(c);
  }
  return out;
}

const FocusNavigator::Candidate* FocusNavigator::starting_one(const std::vector<Candidate>& all) {
  const Candidate* best = nullptr;
  for (const Candidate& c : all) {
    if (c.button && c.button->focus_first) return &c;
    const Vec2 p = c.centre(), b = best ? best->centre() : Vec2(0.f);
    if (!best || p.y > b.y + 1 || (std::abs(p.y - b.y) <= 1 && p.x < b.x)) best = &c;
  }
  return best;
}

// Nearest along the direction within 60 degrees of it, a step aside counting
// double: a control straight ahead wins over a closer one off to the side,
// and a control well down and to the side (the first level under the
// mission's tabs) is still reached when nothing lies straight below.
const FocusNavigator::Candidate* FocusNavigator::nearest_toward(const std::vector<Candidate>& all,
                                                                const Candidate& from, Vec2 direction) {
  const Candidate* best = nullptr;
  float best_score = 0;
  for (const Candidate& c : all) {
    if (c.object == from.object) continue;
    const Vec2 d = c.centre() - from.centre();
    const float along = glm::dot(d, direction), aside = std::abs(d.x * direction.y - d.y * direction.x);
    if (along <= 1 || aside >= along * kSideReach) continue;
    const float score = along + 2 * aside;
    if (!best || score < best_score) {
      best = &c;
      best_score = score;
    }
  }
  return best;
}

Vec2 FocusNavigator::step_asked() {
  const InputSystem* in = input();
  if (!in) return Vec2(0.f);
  if (in->pad_button_down("dpup")) return {0, 1};
  if (in->pad_button_down("dpdown")) return {0, -1};
  if (in->pad_button_down("dpleft")) return {-1, 0};
  if (in->pad_button_down("dpright")) return {1, 0};
  const Vec2 stick{in->pad_axis("leftx"), -in->pad_axis("lefty")};
  Vec2 direction{0.f};
  if (std::max(std::abs(stick.x), std::abs(stick.y)) >= kStickStep)
    direction = std::abs(stick.x) > std::abs(stick.y) ? Vec2(stick.x > 0 ? 1 : -1, 0) : Vec2(0, stick.y > 0 ? 1 : -1);
  const double now = time().real_time();
  if (direction == Vec2(0.f) || direction != stick_direction_) {
    stick_direction_ = direction;
    next_repeat_ = now + kFirstRepeat;
    return direction;
  }
  if (now < next_repeat_) return Vec2(0.f);
  next_repeat_ = now + kRepeat;
  return direction;
}

void FocusNavigator::update(const UiLayout& layout) {
  const InputSystem* in = input();
  if (suspended_ || !in) {
    focused_ = nullptr;
    had_focus_ = false;
    return;
  }
  const Vec2 step = step_asked();
  const bool press = in->pad_button_down("a");
  if (step == Vec2(0.f) && !press && !had_focus_) return;
  const std::vector<Candidate> all = candidates(layout);
  const Candidate* now = nullptr;
  for (const Candidate& c : all)
    if (c.object == focused_.get()) now = &c;
  if (!now) {
    // A panel closed under the highlight: it moves to where the panel now on
    // top starts. With none yet, the first press or step only shows it.
    now = starting_one(all);
    focused_ = now ? now->object : nullptr;
    had_focus_ = now != nullptr;
    if (now) focused_bounds_ = now->bounds;
    return;
  }
  focused_bounds_ = now->bounds;
  if (press && now->button) {
    now->button->click();
    return;
  }
  if (now->slider && step.y == 0 && step.x != 0) {
    Slider& s = *now->slider;
    s.set_value(s.value + step.x * (s.max_value - s.min_value) * kSliderStep);
    return;
  }
  if (step == Vec2(0.f)) return;
  if (const Candidate* next = nearest_toward(all, *now, step)) {
    focused_ = next->object;
    focused_bounds_ = next->bounds;
  }
}

void FocusNavigator::draw(ImDrawList& list, float screen_height) const {
  const InputSystem* in = input();
  if (suspended_ || !focused_ || !in || !in->using_gamepad()) return;
  const Rect& r = focused_bounds_;
  const ImVec2 lo{r.min.x - 5, screen_height - r.max().y - 5}, hi{r.max().x + 5, screen_height - r.min.y + 5};
  list.AddRect(lo, hi, IM_COL32(20, 16, 8, 230), 4, 0, 7);
  list.AddRect(lo, hi, IM_COL32(255, 214, 80, 255), 4, 0, 3.5f);
}

void set_interface_focus_suspended(bool suspended) {
  if (auto* ui = world().system<UISystem>()) ui->focus().set_suspended(suspended);
}

}  // namespace engine
