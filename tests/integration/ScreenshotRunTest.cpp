// The farshot executable drawing the demo scene in a window and writing a
// screenshot, as CI does: no display, so it starts its own Xvfb.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Rgb {
  int r, g, b;
};

class Png {
 public:
  explicit Png(const fs::path& file) { data_ = stbi_load(file.c_str(), &width_, &height_, &channels_, 3); }
  ~Png() { stbi_image_free(data_); }
  bool loaded() const { return data_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // x, y as fractions of the picture from its top-left corner.
  Rgb at(float fx, float fy) const {
    int x = int(fx * float(width_ - 1)), y = int(fy * float(height_ - 1));
    const unsigned char* p = data_ + (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 3;
    return {p[0], p[1], p[2]};
  }
  std::size_t distinct_colours() const {
    std::set<int> seen;
    for (int i = 0; i < width_ * height_; i += 7) {
      const unsigned char* p = data_ + std::size_t(i) * 3;
      seen.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
    return seen.size();
  }

 private:
  unsigned char* data_ = nullptr;
  int width_ = 0, height_ = 0, channels_ = 0;
};

fs::path game() {
  const char* build = std::getenv("FARSHOT_BUILD");
  return fs::path(build ? build : "build") / "bin" / "farshot";
}

// The test environment picks SDL's dummy video driver; the game needs X.
int run_game(const std::string& args) {
  std::string command = "env -u SDL_VIDEODRIVER -u DISPLAY " + game().string() + " " + args + " 2>&1";
  return std::system(command.c_str());
}

}  // namespace

TEST(ScreenshotRun, WritesThePictureOfTheDemoSceneAtTheWindowSize) {
  struct Case {
    int width, height;
  };
  for (Case c : {Case{1280, 800}, Case{800, 600}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Its own folder: other builds on this machine run the same test, and a
    // data folder is held by one game at a time.
    fs::path dir =
        fs::path(testing::TempDir()) / ("farshot_shot_" + std::to_string(::getpid()) + "_" + std::to_string(c.width));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path png = dir / "shot.png";
    std::string args = "--scene demo --screenshot " + png.string() + " --screenshot-frame 3 --width " +
                       std::to_string(c.width) + " --height " + std::to_string(c.height) + " --data-dir " +
                       dir.string();
    ASSERT_EQ(run_game(args), 0);
    Png picture(png);
    ASSERT_TRUE(picture.loaded());
    EXPECT_EQ(picture.width(), c.width);
    EXPECT_EQ(picture.height(), c.height);
    EXPECT_GT(picture.distinct_colours(), 200u) << "a nearly uniform picture: nothing was drawn";
    Rgb sky = picture.at(0.5f, 0.05f);
    EXPECT_GT(sky.b, sky.r + 40) << "the top of the view should be sky blue";
    // The interface panel sits in the bottom-left corner, dark over the bright ground.
    Rgb panel = picture.at(0.1f, 0.92f), ground = picture.at(0.8f, 0.92f);
    EXPECT_LT(panel.r + panel.g + panel.b + 150, ground.r + ground.g + ground.b);
  }
}

TEST(ScreenshotRun, RefusesAScreenshotWithoutAWindow) {
  int status = run_game("--headless --screenshot " + (fs::path(testing::TempDir()) / "never.png").string());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}
