#pragma once
// The announcer's lines written out while the player's subtitles setting is
// on: the announcer hands each clip it plays to say(); a clip of `clips`
// shows its line (`lines`, by the same position, a key of the language
// files) on `line_text` in the language in use, on `panel`, for as long as it
// sounds and a little more (at least `min_seconds`, in real time, so a pause
// does not hold it). Clips with no line (a cry, an impact) show nothing.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class announcer_subtitles : public engine::Component {
  FARSHOT_COMPONENT(announcer_subtitles, engine::Component)
 public:
  std::vector<std::string> clips, lines;  // by position
  engine::Ref<engine::Object> panel;
  engine::Ref<engine::Text> line_text;
  float min_seconds = 1.6f;
  float after_seconds = 0.6f;

  void say(const engine::AudioClip& clip);
  // The line on screen now, or "" (its key, before translation).
  const std::string& shown_line() const { return shown_; }

  void start() override;
  void update() override;

 private:
  std::string shown_;
  float left_ = 0;
};

}  // namespace game
