// Opens a scene in a window, draws a few frames and writes a PNG of one.
// Starts a private Xvfb when no display is set.
//
//   render_shot [--scene demo] [--out shot.png] [--frame 3] [--size 1280x800] [--level N] [--hide name]
//               [--start] [--send FRAME:TAG:MESSAGE[:NUMBER]]... [--camera X,Y,Z,PITCH,YAW[,FOV]]
//               [--spawn FRAME:TEMPLATE:X,Y,Z]...
//
// --start presses the mission's start button after the first frame, and the
// frames then advance by a fixed 1/60 s; --send delivers a named message to
// every object with the tag at that frame (e.g. 200:Enemy:explode), so a
// shot can show what the fight leaves. --camera adds a camera at that pose,
// drawn over the scene's own (the interface stays on top); --spawn copies a
// template (an effect, a vehicle) to a point at that frame.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Application.h"
#include "engine/base/DataError.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/game_starter.h"

namespace {
struct TimedSend {
  int frame = 0;
  engine::Tag tag;
  std::string message;
  bool has_number = false;
  float number = 0;
};

struct TimedSpawn {
  int frame = 0;
  std::string name;
  engine::Vec3 at{0.f};
};

bool parse_spawn(const std::string& text, TimedSpawn& out) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
  if (parts.size() != 3) return false;
  out.frame = std::atoi(parts[0].c_str());
  out.name = parts[1];
  return std::sscanf(parts[2].c_str(), "%f,%f,%f", &out.at.x, &out.at.y, &out.at.z) == 3;
}

bool parse_send(const std::string& text, TimedSend& out) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
  if (parts.size() < 3 || parts.size() > 4) return false;
  out.frame = std::atoi(parts[0].c_str());
  auto tag = engine::Tag::find(parts[1]);
  if (!tag) {
    std::fprintf(stderr, "--send: \"%s\" is not one of the game's tags\n", parts[1].c_str());
    return false;
  }
  out.tag = *tag;
  out.message = parts[2];
  out.has_number = parts.size() == 4;
  if (out.has_number) out.number = std::strtof(parts[3].c_str(), nullptr);
  return true;
}

void deliver(const TimedSend& s) {
  for (engine::Object* o : engine::find_all_with_tag(s.tag)) {
    if (s.has_number)
      o->send_message(s.message, s.number, engine::Send::dont_require_receiver);
    else
      o->send_message(s.message, engine::Send::dont_require_receiver);
  }
}
}  // namespace

int main(int argc, char** argv) {
  std::string scene = "demo", out = "shot.png";
  int frame = 3, width = 1280, height = 800;
  std::string hide;  // an object to deactivate before the shot (e.g. a start panel)
  bool start = false;
  std::vector<TimedSend> sends;
  std::vector<float> pose;  // x, y, z, pitch, yaw, field of view
  std::vector<TimedSpawn> spawns;
  for (int i = 1; i < argc; i += 2) {
    std::string key = argv[i];
    if (key == "--start") {
      start = true;
      --i;  // a flag: no value
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "%s needs a value\n", key.c_str());
      return 2;
    }
    std::string value = argv[i + 1];
    if (key == "--send") {
      TimedSend s;
      if (!parse_send(value, s)) {
        std::fprintf(stderr, "--send takes FRAME:TAG:MESSAGE[:NUMBER], not %s\n", value.c_str());
        return 2;
      }
      sends.push_back(s);
    } else if (key == "--scene") {
      scene = value;
    } else if (key == "--out") {
      out = value;
    } else if (key == "--frame") {
      frame = std::atoi(value.c_str());
    } else if (key == "--level") {
      game::GameManager::level_no = std::atoi(value.c_str());
    } else if (key == "--hide") {
      hide = value;
    } else if (key == "--spawn") {
      TimedSpawn s;
      if (!parse_spawn(value, s)) {
        std::fprintf(stderr, "--spawn takes FRAME:TEMPLATE:X,Y,Z, not %s\n", value.c_str());
        return 2;
      }
      spawns.push_back(s);
    } else if (key == "--camera") {
      std::stringstream in(value);
      for (std::string part; std::getline(in, part, ',');) pose.push_back(std::strtof(part.c_str(), nullptr));
      if (pose.size() < 5 || pose.size() > 6) {
        std::fprintf(stderr, "--camera takes X,Y,Z,PITCH,YAW[,FOV], not %s\n", value.c_str());
        return 2;
      }
    } else if (key == "--size") {
      std::sscanf(value.c_str(), "%dx%d", &width, &height);
    } else {
      std::fprintf(stderr, "unknown option %s\n", key.c_str());
      return 2;
    }
  }
  engine::VirtualDisplay display(width, height);
  if (!display.ok()) {
    std::fprintf(stderr, "no display: %s\n", display.error().c_str());
    return 1;
  }
  engine::application::set_headless(false);
  engine::application::set_target_frame_rate(0);
  engine::window::Options options;
  options.width = width;
  options.height = height;
  options.vsync = false;
  if (!engine::window::open(options)) return 1;
  try {
    engine::scenes().load(scene);
  } catch (const engine::DataError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (!hide.empty()) {
    engine::world().frame(0);
    if (engine::Object* o = engine::world().find_object(hide)) o->set_active(false);
  }
  if (start) {
    engine::world().frame(0);
    for (game::game_starter* s : engine::world().find_all_components<game::game_starter>()) s->start_the_game();
  }
  if (!pose.empty()) {
    engine::Object* eye = engine::create_object("shot_camera");
    eye->set_position({pose[0], pose[1], pose[2]});
    eye->set_local_euler_angles({pose[3], pose[4], 0});
    auto* cam = eye->add<engine::Camera>();
    cam->depth = 10;
    cam->far_clip = 1500;
    cam->culling_mask = ~(1 << 9);  // not the held weapons
    cam->fill_light = 0.15f;
    if (pose.size() == 6) cam->field_of_view = pose[5];
  }
  engine::Screenshot::request(out, frame);
  engine::FramePacer pacer;
  for (int i = 0; i < frame + 10 && engine::Screenshot::pending(); ++i) {
    for (const TimedSend& s : sends)
      if (s.frame == engine::time().frame_count()) deliver(s);
    for (const TimedSpawn& s : spawns)
      if (s.frame == engine::time().frame_count())
        engine::instantiate(engine::load_template(s.name), s.at, engine::identity_rotation());
    engine::world().frame(start ? 1.0 / 60 : pacer.next_frame());
  }
  engine::window::close();
  const int written = engine::Screenshot::written();
  // The scene goes before the engine's static tables do.
  engine::reset_world();
  return written > 0 ? 0 : 1;
}
