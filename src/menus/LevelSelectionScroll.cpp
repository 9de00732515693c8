#include "menus/LevelSelectionScroll.h"

#include <algorithm>
#include <cmath>

#include "core/PrefKeys.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "menus/level_selection_locking.h"
#include "menus/mission_sel_locking.h"

namespace game {

FARSHOT_REGISTER(LevelSelectionScroll) {
  c.field<&Self::Scroll_Type>("Scroll_Type");
  c.field<&Self::frames>("frames");
  c.field<&Self::Com1>("Com1");
  c.field<&Self::panel>("panel");
  c.field<&Self::start_>("start");
  c.handler<&Self::StartDrag>("StartDrag");
  // The scroll view's drag start reaches this component on the same object.
  c.handler<&Self::StartDrag>("on_begin_drag");
}

namespace {
// Interface elements are compared where they are laid out, in canvas units;
// anything else by its place in the world.
engine::Vec2 place_of(const engine::Object& o) {
  if (auto* rt = o.get<engine::RectTransform>()) return rt->canvas_position();
  return engine::Vec2(o.position());
}
}  // namespace

void LevelSelectionScroll::on_enable() { start_routine(StartScrolling()); }

void LevelSelectionScroll::on_disable() {
  start_ = false;
  if (panel && remembered_) panel->set_local_position(OriginalPos_PanelObj);
  remembered_ = false;
}

engine::Routine LevelSelectionScroll::StartScrolling() {
  co_await engine::next_frame();
  time_Fac = 1.f / frames;
  if (!panel) co_return;
  OriginalPos_PanelObj = panel->local_position();
  remembered_ = true;
  if (auto* list = object().get_in_parent<level_selection_locking>()) Levels_Unlocked = list->unlocked_levels;
  UnLocked_Level = get(keys::levels_unlocked);
  if (UnLocked_Level > mission_sel_locking::levels_in_mission) UnLocked_Level = 1;
  const bool has_button = UnLocked_Level >= 0 && UnLocked_Level < static_cast<int>(Levels_Unlocked.size()) &&
                          Levels_Unlocked[UnLocked_Level];
  if (!Com1 || !has_button) co_return;
  const int axis = Scroll_Type == selectType::HORIZONTAL ? 0 : 1;
  distance = std::fabs(place_of(*Com1)[axis] - place_of(*Levels_Unlocked[UnLocked_Level])[axis]);
  InitalPos = panel->local_position();
  DestPos = InitalPos;
  if (axis == 0)
    DestPos.x -= distance;
  else
    DestPos.y += distance;
  start_ = true;
}

void LevelSelectionScroll::update() {
  if (!start_) return;
  // Steps of 1 / frames add up to a little more or less than 1: the last
  // step lands on the destination rather than stopping one step short.
  constexpr float kRoundOff = 1e-4f;
  if (panel) panel->set_local_position(engine::lerp(InitalPos, DestPos, std::min(time_Fac, 1.f)));
  if (time_Fac >= 1.f - kRoundOff) start_ = false;
  time_Fac += 1.f / frames;
}

void LevelSelectionScroll::StartDrag() { start_ = false; }

}  // namespace game
