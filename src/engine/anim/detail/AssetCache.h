#pragma once
// Data files of one asset kind by name, parsed on first use and kept for the
// rest of the run. Keyed by the file's full path, so a different data folder
// (each test has its own) never serves a stale copy.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Assets.h"
#include "engine/base/DataNode.h"

namespace engine {

template <class T>
class AssetCache {
 public:
  using Parse = std::shared_ptr<const T> (*)(const DataNode& root, std::string name);

  AssetCache(const char* folder, Parse parse) : folder_(folder), parse_(parse) {}

  std::filesystem::path file(const std::string& name) const {
    return assets::path(std::string(folder_) + "/" + name + ".json");
  }
  bool exists(const std::string& name) const { return !name.empty() && std::filesystem::is_regular_file(file(name)); }
  std::shared_ptr<const T> get(const std::string& name) {
    std::string key = file(name).string();
    if (auto it = items_.find(key); it != items_.end()) return it->second;
    auto doc = DataDocument::load(key);
    auto item = parse_(doc->root(), name);
    items_[key] = item;
    return item;
  }
  void clear() { items_.clear(); }

 private:
  const char* folder_;
  Parse parse_;
  std::map<std::string, std::shared_ptr<const T>> items_;
};

}  // namespace engine
