#pragma once
// A loading panel between scenes: loads the next scene asynchronously with
// its activation held back, shows an animated "LOADING" text, a percentage
// and a bar, holds "99%" for 15 frames at the ready point, then lets the new
// scene replace this one.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class loading_text : public engine::Component {
  FARSHOT_COMPONENT(loading_text, engine::Component)
 public:
  engine::Ref<engine::Text> loading_string;
  std::vector<engine::Ref<engine::Object>> objs;  // hidden whenever the panel shows
  engine::Ref<engine::Text> percentage_loaded;
  engine::Ref<engine::Image> loading_bar;
  int changer = 0;
  int looper = 0;
  bool loaded = false;
  bool next_pressed = false;
  // Frames spent at the ready point; never reset, so a second load from the
  // same panel skips the pause.
  int counter = 0;

  void on_enable() override;
  void update() override;

  void start_loading(const std::string& scene_name);
  void start_loading_loaded();
  void onlick_next_pressed();
  engine::Routine AsynchronousLoad(std::string scene_name);

 private:
  void show_progress(float progress);
};

}  // namespace game
