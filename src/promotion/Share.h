#pragma once
// Sharing a challenge: the desktop has no share sheet, so the message goes to
// the clipboard (windowed runs) and into a new mail. Nothing on iOS.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class Share : public engine::Component {
  FARSHOT_COMPONENT(Share, engine::Component)
 public:
  std::string game_title = "Farshot";

  void start() override;
  void share_game();
  void CallShare(const std::string& title, const std::string& subject, const std::string& text);
  // The challenge text share_game sends.
  static std::string challenge_text();
};

}  // namespace game
