#pragma once
// Scenes are data files in assets/scenes/<name>.json; the build list
// (assets/scenes/build.json) gives their indices, the first being the boot
// scene. Loading replaces every object except those that survive scene
// changes. An asynchronous load reads and parses the file on a worker thread;
// its progress holds at 0.9 until activation is allowed.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DataNode.h"
#include "engine/scene/detail/PrototypeSet.h"

namespace engine {

class World;

class SceneLoad {
 public:
  explicit SceneLoad(std::string scene) : scene_(std::move(scene)) {}
  const std::string& scene() const { return scene_; }
  float progress() const { return progress_; }
  bool is_done() const { return done_; }
  bool allow_activation() const { return allow_activation_; }
  void set_allow_activation(bool allow) { allow_activation_ = allow; }

 private:
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  bool allow_activation_ = true;
  std::future<std::shared_ptr<DataDocument>> parsing_;
};

class SceneManager {
 public:
  // A settings section of scene files ("render", ...): called with the
  // section, or with null for a scene without it (back to defaults).
  using SettingsHook = std::function<void(const DataNode* section)>;
  static void register_settings(std::string section, SettingsHook hook);
  static bool has_settings_section(const std::string& section);
  static std::vector<std::string> settings_sections();

  explicit SceneManager(World& world);
  ~SceneManager();

  const std::vector<std::string>& build_list();
  void set_build_list(std::vector<std::string> names);
  const std::string& active_scene() const { return active_; }
  int active_index();

  // Inside a frame the change happens at its end; outside one, at once.
  void load(const std::string& name);
  void load(int build_index);
  void reload();
  std::shared_ptr<SceneLoad> load_async(const std::string& name);
  bool exists(const std::string& name) const;

  // Called by the world after the removals at the end of every frame.
  void frame_done();
  // Drops decoded scenes (their files are read again on the next load).
  void clear_cache() { cache_.clear(); }

 private:
  PrototypeSet& decoded(const std::string& name, std::shared_ptr<DataDocument> doc = nullptr);
  void switch_to(const std::string& name);
  static std::string file_of(const std::string& name);

  World& world_;
  std::vector<std::string> build_;
  bool build_loaded_ = false;
  std::string active_;
  std::string pending_;
  std::shared_ptr<SceneLoad> async_;
  std::map<std::string, std::unique_ptr<PrototypeSet>> cache_;
};

}  // namespace engine
