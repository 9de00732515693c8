#pragma once
// A named message sent at a given frame to every object with a tag
// (--send 120:Player:make_damage:20), for screenshots and for trying a
// moment of play without waiting for it.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Tag.h"
#include "engine/scene/Value.h"

namespace app {

struct TimedSend {
  long frame = 0;
  engine::Tag tag;
  std::string message;
  engine::Value argument;  // none, a number, or a point "x,y,z"

  // "FRAME:TAG:MESSAGE[:NUMBER or X,Y,Z]"; nothing when malformed or when
  // TAG is not one of the game's tags.
  static std::optional<TimedSend> parse(const std::string& text);
  void deliver() const;
};

// Sends those due at `frame`.
void deliver_due(const std::vector<TimedSend>& sends, long frame);

}  // namespace app
