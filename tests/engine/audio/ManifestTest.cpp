#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/audio/AudioClipLibrary.h"

using engine::AudioClipLibrary;

namespace {
// The generator's catalogue, as it prints it.
std::set<std::string> catalogue() {
  std::set<std::string> names;
  FILE* p = popen("python3 tools/make_sounds.py --list", "r");
  if (!p) return names;
  char line[256];
  while (fgets(line, sizeof line, p)) {
    std::string s(line);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    if (!s.empty()) names.insert(s);
  }
  pclose(p);
  return names;
}
}  // namespace

// The sounds the build generated: the manifest lists every clip of the
// generator with its length, and each file exists, decodes and lasts as long
// as the manifest says.
TEST(GeneratedSounds, ManifestListsEveryClipAndEachDecodes) {
  ASSERT_TRUE(AudioClipLibrary::has_manifest()) << "no " << AudioClipLibrary::manifest_path();
  std::set<std::string> listed;
  for (const auto& e : AudioClipLibrary::entries()) {
    SCOPED_TRACE(e.name);
    listed.insert(e.name);
    ASSERT_TRUE(std::filesystem::is_regular_file(e.file)) << e.file;
    engine::AudioClip clip = AudioClipLibrary::find(e.name);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip.frames(), 0);
    EXPECT_NEAR(clip.seconds(), e.length, 1e-3);
    EXPECT_LE(clip.channels(), 2);
    // Not silent: some sample reaches a tenth of full scale.
    int peak = 0;
    for (std::int16_t v : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3276);
  }
  std::set<std::string> wanted = catalogue();
  ASSERT_FALSE(wanted.empty()) << "tools/make_sounds.py --list printed nothing";
  EXPECT_EQ(listed, wanted);
}
