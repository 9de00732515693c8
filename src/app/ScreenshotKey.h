#pragma once
// F12 in a windowed game: a PNG of the next frame drawn, written into the
// screenshots folder, then a short note saying where (in the player's
// language, for a few seconds of real time, so also while paused). The note
// is never in a picture: it hides while a picture is being taken.
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/ui/ImmediateGui.h"

namespace app {

class ScreenshotKey : public engine::ImmediateGui {
  FARSHOT_COMPONENT(ScreenshotKey, engine::ImmediateGui)
 public:
  static constexpr double kNoteSeconds = 4;

  // Puts the key on an object of its own that survives scene changes.
  static ScreenshotKey* install(std::filesystem::path folder);
  // farshot-YYYY-MM-DD_HH-MM-SS.png (local time) in `folder`, with -2, -3 ...
  // before .png when that name is taken: a picture never replaces another.
  static std::filesystem::path next_file(const std::filesystem::path& folder, std::time_t now);

  std::filesystem::path folder;

  void update() override;
  void on_gui() override;

  // The note on the screen now (its heading and the file), empty when none.
  const std::string& note_heading() const { return heading_; }
  const std::string& note_file() const { return file_text_; }
  bool note_shown() const;

 private:
  void take();
  void finish();
  void show_note(const char* key);

  std::filesystem::path asked_;  // the picture being taken, empty when none
  int written_before_ = 0;
  double note_until_ = -1;
  std::string heading_, file_text_;
};

}  // namespace app
