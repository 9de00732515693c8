/*
 * Shows up to three hints on one level and retires each when its action is seen. start records the
 * baselines: where the hints are laid out and the time of the latest shot. Each late_update then
 * collects the rectangles to keep clear, checks the actions, stores what was done, and places the
 * hints still due. The list of taken rectangles grows as hints are placed, so earlier hints get
 * the first choice of room.
 */
#include "menus/first_time_hints.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/PrefKeys.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/ClearSpot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "player/Gun.h"

namespace game {

FARSHOT_REGISTER(first_time_hints) {
  c.field<&Self::level>("level");
  c.field<&Self::look_hint>("look_hint");
  c.field<&Self::zoom_hint>("zoom_hint");
  c.field<&Self::fire_hint>("fire_hint");
  c.field<&Self::zoom_target>("zoom_target");
  c.field<&Self::fire_target>("fire_target");
  c.field<&Self::keep_clear>("keep_clear");
  c.field<&Self::gap>("gap");
}

namespace {

// The order matters: point_arrow uses the value as an index into kGlyphs and kEdges.
enum class Side { left, right, above, below };

// The side a pivot names: a hint whose pivot is on its right stands left of its target.
Side side_of(engine::Vec2 pivot) {
  // The axis on which the pivot lies farther from the centre decides, and a tie goes to the
  // horizontal one: (0.5, 0) gives above, while a centred pivot gives right.
  if (std::abs(pivot.x - 0.5f) >= std::abs(pivot.y - 0.5f)) return pivot.x > 0.5f ? Side::left : Side::right;
  return pivot.y < 0.5f ? Side::above : Side::below;
}

// The bottom-left corner of a hint of `size` on `side` of `target`, `gap` apart.
engine::Vec2 corner_beside(const engine::Rect& target, engine::Vec2 size, Side side, float gap) {
  // Y grows upwards here. For a target starting at x 500, a gap of 14 and a hint 200 wide, the
  // left corner is at x 286.
  const engine::Vec2 mid = target.min + target.size * 0.5f;
  switch (side) {
    case Side::left:
      return {target.min.x - gap - size.x, mid.y - size.y / 2};
    case Side::right:
      return {target.max().x + gap, mid.y - size.y / 2};
    case Side::above:
      return {mid.x - size.x / 2, target.max().y + gap};
    default:
      return {mid.x - size.x / 2, target.min.y - gap - size.y};
  }
}

// The arrow stands in the gap on the target's side of the hint and points at it.
void point_arrow(engine::Object& panel, std::optional<Side> side) {
  engine::Object* arrow = panel.find_child("arrow");
  if (!arrow) return;
  arrow->set_active(side.has_value());
  auto* rt = arrow->get<engine::RectTransform>();
  auto* text = arrow->get<engine::Text>();
  if (!side || !rt || !text) return;
  static constexpr const char* kGlyphs[] = {"\u25b6", "\u25c0", "\u25bc", "\u25b2"};  // right, left, down, up
  static constexpr engine::Vec2 kEdges[] = {{1, 0.5f}, {0, 0.5f}, {0.5f, 0}, {0.5f, 1}};
  const int i = int(*side);
  text->text = kGlyphs[i];
  // The arrow's pivot is the edge opposite its anchor, so it lies just outside the hint: for a
  // hint on the left, the arrow's left edge meets the hint's right edge.
  rt->anchor_min = rt->anchor_max = kEdges[i];
  rt->pivot = engine::Vec2(1.f) - kEdges[i];
  rt->set_anchored_position(engine::Vec2(0.f));
}

// Gives 0 when there is no Gun, so the result can be compared without a special case.
double latest_shot() {
  double t = 0;
  for (Gun* g : engine::world().find_all_components<Gun>(true)) t = std::max(t, g->timefire);
  return t;
}
}  // namespace

engine::Object* first_time_hints::hint(Hint h) const {
  const engine::Ref<engine::Object>* all[] = {&look_hint, &zoom_hint, &fire_hint};
  return all[h]->get();
}

engine::Object* first_time_hints::target(Hint h) const {
  if (h == zoom) return zoom_target.get();
  if (h == fire) return fire_target.get();
  return nullptr;
}

// One bit per hint: a stored 5 means look and fire are done and zoom is still due.
bool first_time_hints::done(Hint h) const { return (get(keys::first_hints) >> h) & 1; }

void first_time_hints::mark_done(Hint h) { set(keys::first_hints, get(keys::first_hints) | (1 << h)); }

void first_time_hints::start() {
  // Shots up to now are the baseline; only a later one completes the fire hint.
  last_shot_ = latest_shot();
  // Read before place moves anything, because place measures the way back from these positions.
  for (int h = 0; h < kHints; ++h)
    if (engine::Object* o = hint(Hint(h)))
      if (auto* rt = o->get<engine::RectTransform>()) home_[h] = rt->anchored_position();
  const bool this_level = GameManager::level_no == level;
  for (int h = 0; h < kHints; ++h)
    if (engine::Object* o = hint(Hint(h))) o->set_active(false);
  if (!this_level) set_enabled(false);
}

// Mode turns 2 only a second after the end; the results panel is up at once.
bool first_time_hints::playing() const {
  const InGameGUI* hud = engine::world().find_component<InGameGUI>();
  return hud && hud->Mode == 0 && !hud->is_game_ended;
}

bool first_time_hints::action_seen(Hint h) {
  switch (h) {
    case look: {
      const engine::Camera* cam = engine::Camera::main();
      if (!cam) return false;
      const engine::Vec3 forward = cam->object().forward();
      // The first view seen during play is the fixed reference. Turns are measured from it and not
      // from frame to frame, so a slow drag also adds up to kLookDegrees.
      if (!have_view_) {
        have_view_ = true;
        first_forward_ = forward;
        return false;
      }
      // Rounding can push the product of two unit vectors just past 1, where acos has no result.
      const float cosine = std::clamp(glm::dot(forward, first_forward_), -1.f, 1.f);
      return std::acos(cosine) * engine::kRad2Deg >= kLookDegrees;
    }
    case zoom:
      return Gun::Zooming;
    case fire:
      return latest_shot() > last_shot_;
    default:
      return false;
  }
}

void first_time_hints::late_update() {
  const bool now_playing = playing();
  std::vector<engine::Rect> taken;
  const engine::Vec2 screen{float(engine::screen::width()), float(engine::screen::height())};
  for (const auto& root : keep_clear)
    if (root && root->active_in_hierarchy()) {
      auto rects = engine::child_rects(*root, nullptr, screen * 0.5f, 0);
      taken.insert(taken.end(), rects.begin(), rects.end());
    }
  for (int i = 0; i < kHints; ++i) {
    const Hint h = Hint(i);
    engine::Object* panel = hint(h);
    if (!panel) continue;
    // Checked before `shown` is worked out, so a hint goes in the same frame as its action.
    if (!done(h) && now_playing && action_seen(h)) mark_done(h);
    const bool shown = now_playing && !done(h);
    if (panel->active_self() != shown) panel->set_active(shown);
    if (shown) place(h, *panel, taken);
  }
}

void first_time_hints::place(Hint h, engine::Object& panel, std::vector<engine::Rect>& taken) {
  auto* mine = panel.get<engine::RectTransform>();
  if (!mine) return;
  const engine::Rect own = mine->screen_rect();
  // Both widths are used in the scale below; a zero here would make it useless or divide by zero.
  if (own.size.x <= 0 || mine->size.x <= 0) return;
  // A hint 200 units wide that covers 400 pixels gives 2, so a gap of 14 units becomes 28 pixels.
  const float pixels_per_unit = own.size.x / mine->size.x;
  const float gap_pixels = gap * pixels_per_unit;
  const engine::Rect screen{{0, 0}, {float(engine::screen::width()), float(engine::screen::height())}};
  std::vector<engine::Vec2> corners;
  std::vector<Side> sides;  // the side of each corner
  engine::Object* control = target(h);
  const auto* theirs = control ? control->get<engine::RectTransform>() : nullptr;
  if (theirs && control->active_in_hierarchy()) {
    const Side first = side_of(mine->pivot);
    std::vector<Side> order{first};
    for (Side s : {Side::left, Side::above, Side::below, Side::right})
      if (s != first) order.push_back(s);
    // On each side, straight beside the control first, then slid a little along it.
    for (Side s : order)
      for (int k : {0, 1, -1, 2, -2, 3, -3}) {
        const bool across = s == Side::left || s == Side::right;
        // Slides go in half gaps, up to one and a half: for 28 pixels they are 0, 14, -14, 28,
        // -28, 42 and -42.
        const engine::Vec2 slide = (across ? engine::Vec2(0, 1) : engine::Vec2(1, 0)) * (float(k) * gap_pixels / 2);
        corners.push_back(corner_beside(theirs->screen_rect(), own.size, s, gap_pixels) + slide);
        sides.push_back(s);
      }
  } else {
    // The hint may have been moved in an earlier frame, so this adds the way back to its laid-out
    // position, and it returns there once that is clear.
    corners.push_back(own.min + (home_[h] - mine->anchored_position()) * pixels_per_unit);
  }
  // Half a gap kept free all round, so no two things touch.
  const engine::Vec2 margin{gap_pixels / 2}, size = own.size + 2.f * margin;
  // The corners now belong to the box enlarged by the margin; the margin is added back when the
  // hint is moved.
  for (engine::Vec2& c : corners) c -= margin;
  std::optional<engine::Vec2> spot = engine::first_clear(size, corners, screen, taken);
  // Stays empty when no listed corner is clear, which hides the arrow. The lookup needs `sides` to
  // match `corners` index by index and first_clear to return a listed corner unchanged.
  std::optional<Side> side;
  if (spot && !sides.empty())
    side = sides[std::size_t(std::find(corners.begin(), corners.end(), *spot) - corners.begin())];
  if (!spot) spot = engine::nearest_clear(size, corners[0], screen, taken, gap_pixels);
  const engine::Vec2 corner = spot.value_or(corners[0]);
  taken.push_back({corner, size});
  // Moves by the difference in pixels turned into canvas units: 30 pixels at 2 per unit are 15
  // units.
  mine->set_anchored_position(mine->anchored_position() + (corner + margin - own.min) / pixels_per_unit);
  if (control) point_arrow(panel, side);
}

}  // namespace game
