#pragma once
// A fingerprint of the running world, written once a second of game time, so
// that two runs of one level with one seed can be compared line by line: the
// first line that differs names the second in which they parted.
//
//   frame 120 time 2.000 draws 815 objects 412 state 9c3f01d2a7e45b10
//
// `draws` counts the numbers taken from the seeded generator; `state` folds
// every frame's active objects (name, tag, place, turn) since the last line.
#include <cstdint>
#include <fstream>
#include <string>

namespace app {

class StateTrace {
 public:
  // Writes to `path`; an empty path traces nothing. Throws when the file
  // cannot be opened.
  explicit StateTrace(const std::string& path);
  ~StateTrace();
  StateTrace(const StateTrace&) = delete;
  StateTrace& operator=(const StateTrace&) = delete;

  // After every frame.
  void frame();
  // A line for what is left of the second, and one naming the level that
  // begins, so that a run of several levels reads level by level.
  void level(int number);

 private:
  void write_line();

  std::ofstream out_;
  std::uint64_t state_ = 0;
  long frames_since_line_ = 0;
  double next_line_at_ = 1;
};

}  // namespace app
