/*
 * Turns the text of a timed message into a TimedSend and passes the message to the tagged objects
 * when its frame comes up. deliver_due() compares frames for equality, so the caller must pass
 * each frame number once: a skipped number loses its sends, a repeated one sends them again.
 */
#include "app/TimedSend.h"

#include <cstdio>
#include <sstream>

#include "engine/scene/World.h"

namespace app {
namespace {

std::optional<engine::Value> parse_argument(const std::string& text) {
  float x = 0, y = 0, z = 0;
  char rest = 0;
  // The trailing %c catches leftovers: "1,2,3" converts 3 items, "1,2,3x" converts 4 and is
  // refused. "20" converts only 1 here and is then read as a plain number.
  if (std::sscanf(text.c_str(), "%f,%f,%f%c", &x, &y, &z, &rest) == 3) return engine::Value(engine::Vec3{x, y, z});
  if (std::sscanf(text.c_str(), "%f%c", &x, &rest) == 1) return engine::Value(x);
  return std::nullopt;
}

}  // namespace

std::optional<TimedSend> TimedSend::parse(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
  if (parts.size() < 3 || parts.size() > 4 || parts[1].empty() || parts[2].empty()) return std::nullopt;
  TimedSend s;
  char rest = 0;
  if (std::sscanf(parts[0].c_str(), "%ld%c", &s.frame, &rest) != 1 || s.frame < 0) return std::nullopt;
  auto tag = engine::Tag::find(parts[1]);
  if (!tag) return std::nullopt;
  s.tag = *tag;
  s.message = parts[2];
  if (parts.size() == 4) {
    auto argument = parse_argument(parts[3]);
    if (!argument) return std::nullopt;
    s.argument = *argument;
  }
  return s;
}

void TimedSend::deliver() const {
  for (engine::Object* o : engine::find_all_with_tag(tag))
    o->send_message(message, argument, engine::Send::dont_require_receiver);
}

void deliver_due(const std::vector<TimedSend>& sends, long frame) {
  for (const TimedSend& s : sends)
    if (s.frame == frame) s.deliver();
}

}  // namespace app
