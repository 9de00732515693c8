/*
 * Switches the world between scenes, at once or at the end of a frame, and keeps each decoded
 * scene for reuse. A plain load made during a frame is only noted, and frame_done() carries it
 * out. An asynchronous load parses its file apart from the frame code, then frame_done() decodes
 * the result and switches once activation is allowed. Both ways end in switch_to(), which replaces
 * the old scene with fresh copies of the decoded objects.
 */
#include "engine/scene/SceneManager.h"

#include <filesystem>

#include "engine/base/Application.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/scene/detail/Cloner.h"
#include "engine/scene/detail/SceneDecoder.h"

namespace {
// Scene files are read and parsed on a worker thread; the browser build has
// none, so it reads them on the frame thread in the frame after the request.
#ifdef __EMSCRIPTEN__
constexpr auto kParsePolicy = std::launch::deferred;
#else
constexpr auto kParsePolicy = std::launch::async;
#endif
}  // namespace

namespace engine {
namespace {
// Built on first use, so a hook may be registered during static initialisation of another source
// file.
std::map<std::string, SceneManager::SettingsHook>& hooks() {
  static std::map<std::string, SceneManager::SettingsHook> h;
  return h;
}
}  // namespace

void SceneManager::register_settings(std::string section, SettingsHook hook) {
  hooks()[std::move(section)] = std::move(hook);
}
bool SceneManager::has_settings_section(const std::string& s) { return hooks().count(s) > 0; }
std::vector<std::string> SceneManager::settings_sections() {
  std::vector<std::string> out;
  for (auto& [k, _] : hooks()) out.push_back(k);
  return out;
}

SceneManager::SceneManager(World& world) : world_(world) {}

SceneManager::~SceneManager() {
  // Waits for a parse still under way, so that it does not run on past the manager.
  if (async_ && async_->parsing_.valid()) async_->parsing_.wait();
}

std::string SceneManager::file_of(const std::string& name) { return assets::path("scenes/" + name + ".json").string(); }

bool SceneManager::exists(const std::string& name) const { return std::filesystem::exists(file_of(name)); }

const std::vector<std::string>& SceneManager::build_list() {
  if (!build_loaded_) {
    // A missing file counts as an empty list and is not looked for again.
    build_loaded_ = true;
    std::string file = assets::path("scenes/build.json").string();
    if (std::filesystem::exists(file)) {
      DataNode root = DataDocument::load(file)->root();
      if (!root.is_array()) root.expect("a list of scene names");
      for (std::size_t i = 0; i < root.size(); ++i) build_.push_back(root.at(i).as_string());
    }
  }
  return build_;
}

void SceneManager::set_build_list(std::vector<std::string> names) {
  build_ = std::move(names);
  build_loaded_ = true;
}

int SceneManager::active_index() {
  auto& b = build_list();
  for (std::size_t i = 0; i < b.size(); ++i)
    if (b[i] == active_) return static_cast<int>(i);
  return -1;
}

PrototypeSet& SceneManager::decoded(const std::string& name, std::shared_ptr<DataDocument> doc) {
  auto it = cache_.find(name);
  // A scene decoded before is returned as it is, and a document passed in is then ignored.
  if (it != cache_.end()) return *it->second;
  if (!doc) {
    if (!exists(name)) throw DataError(file_of(name), "", "expected the file of the scene \"" + name + "\"");
    doc = DataDocument::load(file_of(name));
  }
  auto set = SceneDecoder::decode_scene(doc);
  set->name = name;
  PrototypeSet& ref = *set;
  cache_[name] = std::move(set);
  return ref;
}

void SceneManager::load(const std::string& name) {
  if (world_.in_frame()) {
    // One name is held, so the last request made in a frame wins.
    pending_ = name;
    return;
  }
  switch_to(name);
}

void SceneManager::load(int index) {
  auto& b = build_list();
  if (index < 0 || index >= static_cast<int>(b.size())) {
    log::error("Cannot load scene: invalid scene index " + std::to_string(index) + " (the build list has " +
               std::to_string(b.size()) + " scenes)");
    return;
  }
  load(b[index]);
}

void SceneManager::reload() { load(active_); }

std::shared_ptr<SceneLoad> SceneManager::load_async(const std::string& name) {
  auto op = std::make_shared<SceneLoad>(name);
  // For a scene already decoded no parse starts; parsing_ stays invalid and frame_done() takes the
  // cached set.
  if (!cache_.count(name)) {
    std::string file = file_of(name);
    op->parsing_ = std::async(kParsePolicy, [file, name] {
      if (!std::filesystem::exists(file)) throw DataError(file, "", "expected the file of the scene \"" + name + "\"");
      return DataDocument::load(file);
    });
  }
  async_ = op;
  return op;
}

void SceneManager::frame_done() {
  if (!pending_.empty()) {
    std::string name = std::move(pending_);
    // Emptied before the switch, so that a request made during it is not wiped out.
    pending_.clear();
    switch_to(name);
  }
  if (!async_) return;
  SceneLoad& op = *async_;
  // Progress doubles as the state: below 0.9 the scene is not decoded yet, at 0.9 it waits for
  // permission to activate, and 1 means done.
  if (op.progress_ < 0.9f) {
    if (op.parsing_.valid()) {
      // A deferred read (the browser build) runs in the get() below; in fixed
      // steps the worker is waited for, so that the load takes as many frames
      // however fast the machine reads.
      if (!application::fixed_step() && op.parsing_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
        op.progress_ = 0.45f;  // the worker is reading and parsing the file
        return;
      }
      // get() rethrows a failure of the parse here, on the frame thread.
      decoded(op.scene_, op.parsing_.get());
    } else {
      decoded(op.scene_);
    }
    op.progress_ = 0.9f;
  }
  if (!op.allow_activation_) return;
  // Keeps the operation alive while async_ is cleared. Clearing comes before the switch, so a
  // load_async() called during it is not lost.
  auto keep = async_;
  async_.reset();
  switch_to(keep->scene_);
  keep->progress_ = 1.f;
  keep->done_ = true;
}

void SceneManager::switch_to(const std::string& name) {
  // Decoding comes before anything is torn down: a faulty file throws while the old scene is still
  // in place.
  PrototypeSet& set = decoded(name);
  world_.notify_scene_unloading();
  world_.clear_scene();
  for (auto& [section, hook] : hooks()) {
    if (set.settings) {
      if (auto node = set.settings->find(section)) {
        hook(&*node);
        continue;
      }
    }
    // Each hook runs on every switch. Null tells it that this scene has no such section, so it can
    // drop what the previous scene set.
    hook(nullptr);
  }
  active_ = name;
  std::vector<Cloner::Copy> copies = Cloner::copy(set.roots);
  std::vector<Object*> roots;
  for (auto& c : copies) {
    // The plain pointer is taken before the next line moves ownership to the world.
    roots.push_back(c.root.get());
    world_.adopt(std::move(c.root), std::move(c.rest));
  }
  // Activation waits until all the roots are adopted, so the whole scene is in the world by then.
  world_.activate(roots);
  world_.notify_scene_loaded();
  log::debug("scene " + name + " loaded");
}

}  // namespace engine
