/*
 * Takes a screenshot on F12 and shows a short note with the file's path. A picture spans several
 * updates: take() sends the request, a later update() sees that it is no longer pending and calls
 * finish(), and on_gui() draws the note. A non-empty asked_ marks a picture under way and keeps a
 * second one from starting.
 */
#include "app/ScreenshotKey.h"

#include <imgui.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/ImGuiLayer.h"
#include "menus/Language_Changer_Manager.h"
#include "menus/ShownTexts.h"

namespace app {

FARSHOT_REGISTER(ScreenshotKey) {}

namespace {

// The player's home as "~", so the note stays short.
std::string shown_path(const std::filesystem::path& file) {
  std::string text = file.string();
  const char* home = std::getenv("HOME");
  if (!home || !*home) return text;
  // The slash is part of the prefix so that only whole folder names match: with a home of
  // /home/ann, /home/ann/a.png becomes ~/a.png, but /home/annex/a.png stays as it is.
  const std::string prefix = std::string(home) + "/";
  return text.rfind(prefix, 0) == 0 ? "~/" + text.substr(prefix.size()) : text;
}

}  // namespace

ScreenshotKey* ScreenshotKey::install(std::filesystem::path folder) {
  engine::Object* holder = engine::world().create_object("screenshot_key");
  // Keeps the holder through scene loads, so one install serves the menus and the missions alike.
  engine::world().survive_scene_change(holder);
  auto* key = holder->add<ScreenshotKey>();
  key->folder = std::move(folder);
  return key;
}

std::filesystem::path ScreenshotKey::next_file(const std::filesystem::path& folder, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  const std::string base = std::string("farshot-") + stamp;
  std::error_code ec;
  std::filesystem::path file = folder / (base + ".png");
  // A second picture within the same second gets "-2" before ".png", the next "-3". If exists()
  // fails it returns false, which ends the search.
  for (int n = 2; std::filesystem::exists(file, ec); ++n) file = folder / (base + "-" + std::to_string(n) + ".png");
  return file;
}

void ScreenshotKey::update() {
  // Finishing comes first: it clears asked_, so F12 pressed in this same update can already start
  // the next picture.
  if (!asked_.empty() && !engine::Screenshot::pending()) finish();
  if (engine::input::key_down("f12") && asked_.empty() && !engine::Screenshot::pending()) take();
}

void ScreenshotKey::take() {
  asked_ = next_file(folder, std::time(nullptr));
  // The count must be read before the request, as finish() compares against it: 3 before and 4
  // after means the file was written, still 3 means it failed.
  written_before_ = engine::Screenshot::written();
  engine::Screenshot::request(asked_);
}

void ScreenshotKey::finish() {
  const bool saved = engine::Screenshot::written() > written_before_;
  file_text_ = shown_path(asked_);
  show_note(saved ? game::shown_texts::kScreenshotSaved : game::shown_texts::kScreenshotNotSaved);
  asked_.clear();
}

void ScreenshotKey::show_note(const char* key) {
  heading_ = game::Language_Changer_Manager::text_of(key);
  note_until_ = engine::time().real_time() + kNoteSeconds;
}

bool ScreenshotKey::note_shown() const {
  // While a picture is under way the previous note is hidden, which keeps it out of the new
  // picture.
  return !heading_.empty() && asked_.empty() && engine::time().real_time() < note_until_;
}

void ScreenshotKey::on_gui() {
  if (!note_shown()) return;
  ImFont* font = engine::ImGuiLayer::instance().font();
  const engine::Vec2 scale = reference_scale();
  const float size = 24.f * scale.y, small = 18.f * scale.y, pad = 12.f * scale.y;
  const ImVec2 heading = font->CalcTextSizeA(size, 1e6f, 0.f, heading_.c_str());
  const ImVec2 file = font->CalcTextSizeA(small, 1e6f, 0.f, file_text_.c_str());
  // The 2.5 pads of height are one above the heading, half a one between the two lines and one
  // below the path.
  const float width = std::max(heading.x, file.x) + 2 * pad, height = heading.y + file.y + 2.5f * pad;
  // Top centre, below the HUD's top row.
  const ImVec2 at((float(ImGui::GetIO().DisplaySize.x) - width) / 2, 110.f * scale.y);
  ImDrawList* list = ImGui::GetForegroundDrawList();
  const ImVec2 end(at.x + width, at.y + height);
  list->AddRectFilled(at, end, IM_COL32(20, 24, 28, 215), 8.f * scale.y);
  list->AddRect(at, end, IM_COL32(200, 214, 222, 160), 8.f * scale.y, 0, std::max(1.f, 1.5f * scale.y));
  list->AddText(font, size, ImVec2(at.x + (width - heading.x) / 2, at.y + pad), IM_COL32(255, 255, 255, 255),
                heading_.c_str());
  list->AddText(font, small, ImVec2(at.x + (width - file.x) / 2, at.y + 1.5f * pad + heading.y),
                IM_COL32(200, 214, 222, 255), file_text_.c_str());
}

}  // namespace app
