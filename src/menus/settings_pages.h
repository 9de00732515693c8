#pragma once
// The settings screen's pages (controls, sound, display, game): one shows at
// a time, chosen with its tab (show_page, by position), and its tab is lit.
// The screen opens on the page it was left on.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class settings_pages : public engine::Component {
  FARSHOT_COMPONENT(settings_pages, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> pages, tabs;  // by position
  int page = 0;

  void show_page(int number);

  void on_enable() override;

 private:
  void show_current();
};

}  // namespace game
