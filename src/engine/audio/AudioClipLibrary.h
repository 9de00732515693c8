#pragma once
// Clips by name. The build generates the game's sounds into one folder with
// a manifest.json (format in docs/data-formats.md, "Sounds"); this finds the
// folder, reads the manifest and decodes each clip once, on first use.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/DataNode.h"

namespace engine {

class AudioClipLibrary {
 public:
  struct Entry {
    std::string name;
    std::filesystem::path file;
    double length = 0;  // seconds, as the manifest states it
  };

  // $FARSHOT_SOUNDS, else an installed game's <prefix>/share/farshot/sounds,
  // else sounds/ beside the executable's folder (build/bin/../sounds), else
  // ./sounds.
  static std::filesystem::path folder();
  // Another folder; forgets the manifest and the named clips.
  static void set_folder(std::filesystem::path folder);
  static std::filesystem::path manifest_path();
  static bool has_manifest();
  // The manifest's clips in file order; empty without a manifest. A
  // malformed manifest throws DataError.
  static const std::vector<Entry>& entries();

  // The clip of this name, or an empty clip when the manifest lacks it.
  static AudioClip find(const std::string& name);
  // A clip name read from a data file: an unknown name throws DataError at
  // that place.
  static AudioClip get(const DataNode& name);
  // Any sound file, decoded once per path.
  static AudioClip load(const std::filesystem::path& file);
  static void clear();
};

}  // namespace engine
