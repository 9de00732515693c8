// F12 in a real window (a private Xvfb when there is no display): a new
// picture each time in the screenshots folder, never over an older one, and
// a note in the player's language that is never in a picture itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "app/ScreenshotKey.h"
#include "core/PrefKeys.h"
#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "menus/Language_Changer_Manager.h"
#include "testing/GameWorld.h"

namespace fs = std::filesystem;

namespace {

std::string read_all(const fs::path& p) {
  // Binary mode keeps the bytes as they are, so pictures can be compared exactly. A file that
  // cannot be opened reads as an empty string.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<fs::path> pictures_in(const fs::path& dir) {
  std::set<fs::path> found;
  std::error_code ec;
  // With the error code passed in, a folder that is missing gives an empty set instead of
  // throwing.
  for (const auto& e : fs::directory_iterator(dir, ec)) found.insert(e.path());
  return found;
}

TEST(ScreenshotKeyNames, TakeTheTimeAndNeverAnExistingName) {
  const fs::path dir = fs::temp_directory_path() / ("farshot-shot-names-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so month 4 is May, the "05" in the expected names.
  when.tm_year = 2026 - 1900, when.tm_mon = 4, when.tm_mday = 7, when.tm_hour = 9, when.tm_min = 5, when.tm_sec = 3;
  // -1 lets mktime find out whether daylight saving applies on that day; a fixed value could shift
  // the hour in the name.
  when.tm_isdst = -1;
  const std::time_t t = std::mktime(&when);
  struct Case {
    const char* already_there;  // written before the look-up
    const char* expected;
  };
  // The cases build on each other: each writes the name the one before it expected. By the third,
  // both the plain name and "-2" are taken, so "-3" is next.
  for (const Case& c : {Case{nullptr, "farshot-2026-05-07_09-05-03.png"},
                        Case{"farshot-2026-05-07_09-05-03.png", "farshot-2026-05-07_09-05-03-2.png"},
                        Case{"farshot-2026-05-07_09-05-03-2.png", "farshot-2026-05-07_09-05-03-3.png"}}) {
    if (c.already_there) std::ofstream(dir / c.already_there) << "x";
    EXPECT_EQ(app::ScreenshotKey::next_file(dir, t), dir / c.expected);
  }
  fs::remove_all(dir);
}

class ScreenshotKeyWindow : public testing_support::GameWorld {
 protected:
  // One display serves the whole suite; each test opens and closes its own window on it.
  static void SetUpTestSuite() { display_ = std::make_unique<engine::VirtualDisplay>(1280, 800); }
  static void TearDownTestSuite() { display_.reset(); }

  void SetUp() override {
    GameWorld::SetUp();
    // A skip here leaves SetUp at once, but GoogleTest still calls TearDown, which therefore has
    // to cope with a window that was never opened.
    if (!display_->ok()) GTEST_SKIP() << "no X server: " << display_->error();
    // SDL reads this variable when its video starts, so it has to be set before the window is
    // opened.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    engine::application::set_headless(false);
    engine::window::Options o;
    o.width = 320;
    o.height = 200;
    o.vsync = false;
    if (!engine::window::open(o)) GTEST_SKIP() << "no OpenGL 3.3 window on " << display_->display();
    folder = assets_dir() / "screenshots";
    // The real language files are copied in, so the headings the tests expect are the game's own
    // texts.
    for (const char* name : {"english", "french", "german", "spanish", "russian", "arabic"}) {
      const std::string file = std::string("languages/") + name + ".xml";
      write_asset(file, read_all(testing_support::repo_assets() / file));
    }
  }
  void TearDown() override {
    // A picture still waiting is dropped first, then the world goes while the window is still
    // open. Headless mode comes back before the base class cleans up.
    engine::Screenshot::cancel();
    engine::reset_world();
    engine::window::close();
    engine::application::set_headless(true);
    GameWorld::TearDown();
  }
  void speak(int language) {
    game::set(game::keys::language_selected, language);
    engine::Object* o = engine::world().create_object("languages");
    // The object stays inactive until the stored language and the list of files are in place, so
    // the manager wakes with both.
    o->set_active(false);
    auto* m = o->add<game::Language_Changer_Manager>();
    // The order matters, because the stored number is an index into this list: 0 is English and 2
    // is German.
    for (const char* name : {"english", "french", "german", "spanish", "russian", "arabic"})
      m->languageFiles.emplace_back(name);
    o->set_active(true);
  }
  void press_f12() {
    engine::input::script().press_key("f12");
    // The key press is scripted input, so frames must pass before it is read and the picture is on
    // disk.
    frames(3);
  }

  static inline std::unique_ptr<engine::VirtualDisplay> display_;
  fs::path folder;
};

TEST_F(ScreenshotKeyWindow, EachPressWritesANewPictureAndTheNoteSaysWhereInThePlayersLanguage) {
  speak(2);  // German
  app::ScreenshotKey* key = app::ScreenshotKey::install(folder);
  frames(2);
  EXPECT_FALSE(key->note_shown());

  press_f12();
  std::set<fs::path> first = pictures_in(folder);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(key->note_shown());
  EXPECT_EQ(key->note_heading(), "SCREENSHOT GESPEICHERT");
  EXPECT_NE(key->note_file().find(first.begin()->filename().string()), std::string::npos) << key->note_file();

  // Pressed again while the note shows: a second file, and the note is not in it.
  press_f12();
  std::set<fs::path> both = pictures_in(folder);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(read_all(*both.begin()), read_all(*both.rbegin())) << "the second picture differs: the note is in it";

  // Steps of 0.1 s cover the note's time, and the extra one goes past its end and makes up for the
  // fraction int() cuts off. A note of 3 s would take 31 steps.
  frames(int(app::ScreenshotKey::kNoteSeconds * 10) + 1, 0.1f);
  EXPECT_FALSE(key->note_shown());
}

TEST_F(ScreenshotKeyWindow, APictureThatCannotBeWrittenIsToldAndNothingIsLeft) {
  speak(0);
  // A plain file takes the folder's path, so no folder can be made there. Its text is read again
  // at the end to show that nothing wrote over it.
  std::ofstream(folder) << "a file where the folder should be";
  app::ScreenshotKey* key = app::ScreenshotKey::install(folder);
  press_f12();
  EXPECT_TRUE(key->note_shown());
  EXPECT_EQ(key->note_heading(), "SCREENSHOT NOT SAVED");
  EXPECT_EQ(read_all(folder), "a file where the folder should be");
  EXPECT_EQ(log.count(engine::log::Level::error, "screenshot"), 1);
}

}  // namespace
