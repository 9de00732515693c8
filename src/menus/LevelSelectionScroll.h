#pragma once
// Scrolls the level list so that the newest open level's button comes to
// the reference point Com1, over `frames` frames, one frame after the list
// shows. A touch that starts a drag stops it; hiding the list puts the
// content back where it was.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"

namespace game {

enum class selectType { HORIZONTAL = 0, VERTICAL = 1 };

class LevelSelectionScroll : public engine::Component {
  FARSHOT_COMPONENT(LevelSelectionScroll, engine::Component)
 public:
  selectType Scroll_Type = selectType::HORIZONTAL;
  float frames = 20;
  engine::Ref<engine::Object> Com1;
  engine::Ref<engine::Object> panel;  // the scrolled content
  engine::Vec3 OriginalPos_PanelObj{0.f};
  std::vector<engine::Ref<engine::Object>> Levels_Unlocked;
  int UnLocked_Level = 1;
  bool start_ = false;  // "start": scrolling in progress
  float distance = 0;
  engine::Vec3 InitalPos{0.f}, DestPos{0.f};
  float time_Fac = 0;

  void on_enable() override;
  void on_disable() override;
  void update() override;

  engine::Routine StartScrolling();
  void StartDrag();

 private:
  bool remembered_ = false;  // OriginalPos_PanelObj holds a position to go back to
};

}  // namespace game

template <>
struct engine::EnumNames<game::selectType> {
  static constexpr const char* names[] = {"HORIZONTAL", "VERTICAL"};
};
