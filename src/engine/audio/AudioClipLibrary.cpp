/*
 * Maps clip names to sound files through manifest.json and keeps one clip per file, all in a
 * single process-wide State. The manifest is read on the first lookup by name, and a sound file is
 * opened only when its clip is first asked for. find() and load() share the per-file cache;
 * clear() drops manifest and cache together but keeps the folder.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <map>
#include <optional>

#include "engine/base/Assets.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

struct State {
  std::optional<fs::path> folder;
  bool manifest_read = false;
  std::vector<AudioClipLibrary::Entry> entries;
  std::map<std::string, std::size_t, std::less<>> by_name;
  std::map<fs::path, AudioClip> by_file;
};

State& state() {
  static State s;
  return s;
}

fs::path discover_folder() { return assets::generated_dir("sounds", "FARSHOT_SOUNDS"); }

void read_manifest(State& s) {
  // Set before the file test, so a missing manifest is not looked for again until clear().
  s.manifest_read = true;
  fs::path file = AudioClipLibrary::manifest_path();
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return;
  auto doc = DataDocument::load(file.string());
  DataNode clips = doc->root()["clips"];
  if (!clips.is_object()) clips.expect("an object of clip name to {\"file\", \"length\"}");
  for (const std::string& name : clips.keys()) {
    DataNode e = clips[name];
    if (!e.is_object()) e.expect("{\"file\": ..., \"length\": ...}");
    DataNode length = e["length"];
    if (!length.is_number() || length.as_double() <= 0) length.expect("a length in seconds above 0");
    // The index is taken before the push, so it is the new entry's position: 0 for the first.
    s.by_name[name] = s.entries.size();
    // Relative paths start at the manifest's folder; normalising turns sounds/a/../b.ogg into
    // sounds/b.ogg, so both spellings have one cache key.
    fs::path clip_file = (file.parent_path() / e["file"].as_string()).lexically_normal();
    s.entries.push_back({name, clip_file, length.as_double()});
  }
}

State& loaded() {
  State& s = state();
  if (!s.manifest_read) read_manifest(s);
  return s;
}
}  // namespace

fs::path AudioClipLibrary::folder() {
  State& s = state();
  if (!s.folder) s.folder = discover_folder();
  return *s.folder;
}

void AudioClipLibrary::set_folder(fs::path f) {
  clear();
  state().folder = std::move(f);
}

fs::path AudioClipLibrary::manifest_path() { return folder() / "manifest.json"; }

bool AudioClipLibrary::has_manifest() {
  std::error_code ec;
  return fs::is_regular_file(manifest_path(), ec);
}

const std::vector<AudioClipLibrary::Entry>& AudioClipLibrary::entries() { return loaded().entries; }

AudioClip AudioClipLibrary::find(const std::string& name) {
  State& s = loaded();
  auto it = s.by_name.find(name);
  if (it == s.by_name.end()) return AudioClip();
  const Entry& e = s.entries[it->second];
  auto cached = s.by_file.find(e.file);
  if (cached != s.by_file.end()) return cached->second;
  // The cache is by file, so two names for one file share a clip, which keeps the name it was
  // first decoded under.
  AudioClip clip = AudioClip::decode_file(e.file, name);
  s.by_file.emplace(e.file, clip);
  return clip;
}

AudioClip AudioClipLibrary::get(const DataNode& n) {
  std::string name = n.as_string();
  AudioClip clip = find(name);
  if (clip) return clip;
  if (!has_manifest())
    n.fail("expected a clip name, but there is no sound manifest at " + manifest_path().string() +
           " (the build makes it; FARSHOT_SOUNDS names another folder)");
  n.expect("a clip name listed in " + manifest_path().string());
}

AudioClip AudioClipLibrary::load(const fs::path& file) {
  State& s = state();
  fs::path key = file.lexically_normal();
  auto it = s.by_file.find(key);
  if (it != s.by_file.end()) return it->second;
  AudioClip clip = AudioClip::decode_file(key);
  s.by_file.emplace(key, clip);
  return clip;
}

void AudioClipLibrary::clear() {
  State& s = state();
  // Clips already handed out live on through their shared data, but the same name looked up later
  // gives a new clip that does not compare equal to them.
  s.manifest_read = false;
  s.entries.clear();
  s.by_name.clear();
  s.by_file.clear();
}

}  // namespace engine
