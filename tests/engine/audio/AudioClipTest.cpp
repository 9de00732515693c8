/*
 * Writes real sound files into the test's assets folder and follows them through three stages:
 * decoding a file, finding clips by the names in a manifest, and filling component fields from a
 * scene. The fixture prepares two sounds and a matching manifest before each test. The clip
 * library's folder is shared state, so it is saved at the start and put back at the end. Faults
 * must surface as a DataError that names the file or the place.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>

#include "AudioTesting.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/scene/SceneManager.h"

using engine::AudioClip;
using engine::AudioClipLibrary;

namespace {

// Writes a saw-like pattern with libsndfile; returns the samples written.
std::vector<short> write_sound(const std::filesystem::path& file, int format, int rate, int channels, int frames) {
  // Channels are interleaved, so there are frames times channels samples: 8000 stereo frames make
  // 16000.
  std::vector<short> pcm(static_cast<std::size_t>(frames) * channels);
  // Climbs by 977 a step and wraps within -10000 to 9999, well inside the range of a short. Sample
  // 20 is 9540 and sample 21 drops to -9483.
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<short>((i * 977) % 20000 - 10000);
  audio_testing::write_sound_file(file, format, rate, channels, pcm);
  return pcm;
}

// Offers scenes both a single clip and a list of clips, so that null and the place of a bad list
// item can be tested.
class ClipWithFields : public engine::Component {
  FARSHOT_COMPONENT(ClipWithFields, engine::Component)
 public:
  AudioClip single;
  std::vector<AudioClip> list;
};

// The strings are the keys that scene JSON uses for these fields.
FARSHOT_REGISTER(ClipWithFields) {
  c.field<&Self::single>("single");
  c.field<&Self::list>("list");
}

}  // namespace

class Clips : public audio_testing::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    sounds_ = assets_dir() / "sounds";
    std::filesystem::create_directories(sounds_);
    // The frame counts must agree with the lengths in the manifest below: 2000 / 8000 is 0.25 s
    // and 8000 / 8000 is 1 s.
    write_sound(sounds_ / "beep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 2000);
    write_sound(sounds_ / "chord.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 2, 8000);
    write_manifest(R"({"clips": {"beep": {"file": "beep.wav", "length": 0.25},
                                  "chord": {"file": "chord.wav", "length": 1.0}}})");
  }
  void TearDown() override {
    AudioClipLibrary::set_folder(saved_folder_);
    AudioTest::TearDown();
  }

  void write_manifest(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the manifest is complete on
    // disk before the folder is set.
    std::ofstream(sounds_ / "manifest.json") << text;
    AudioClipLibrary::set_folder(sounds_);
  }

  // The DataError text of loading a scene, or "loaded".
  std::string scene_error(const std::string& components) {
    write_asset("scenes/s.json", R"({"objects": [{"name": "o", "components": [)" + components + "]}]}");
    // Every call writes the same scene name, so a cached scene from an earlier call must not stand
    // in for the new text.
    engine::scenes().clear_cache();
    try {
      engine::scenes().load("s");
    } catch (const engine::DataError& e) {
      return e.what();
    }
    return "loaded";
  }

  std::filesystem::path sounds_;
  // Read when the fixture is constructed, before SetUp points the library at the test's own
  // folder.
  std::filesystem::path saved_folder_ = AudioClipLibrary::folder();
};

// The length, rate and channels come from the file, whatever its format.
TEST_F(Clips, LengthMatchesTheFile) {
  // The length is frames divided by rate, and channels do not enter into it: 66150 stereo frames
  // at 44100 last 1.5 s.
  struct Case {
    const char* file;
    int format, rate, channels, frames;
    float length;
  } cases[] = {
      {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 11025, 0.5f},
      {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 66150, 1.5f},
      {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 16000, 1, 4000, 0.25f},
      {"lossless.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 1, 12000, 0.25f},
      {"lossy.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 44100, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto pcm = write_sound(sounds_ / c.file, c.format, c.rate, c.channels, c.frames);
    AudioClip clip = AudioClipLibrary::load(sounds_ / c.file);
    EXPECT_FLOAT_EQ(clip.length(), c.length);
    EXPECT_EQ(clip.frames(), c.frames);
    EXPECT_EQ(clip.sample_rate(), c.rate);
    EXPECT_EQ(clip.channels(), c.channels);
    // Samples are compared exactly only where 16-bit PCM was stored as it is. Vorbis is lossy, so
    // its samples need not match what was written.
    if (c.format == (SF_FORMAT_WAV | SF_FORMAT_PCM_16)) {
      EXPECT_EQ(clip.samples(), std::vector<std::int16_t>(pcm.begin(), pcm.end()));
    }
  }
}

TEST_F(Clips, AFileThatIsNoSoundIsADataErrorNamingIt) {
  // The extension promises a sound but the content is plain text, so the decoder has to reject it
  // by what it reads.
  std::ofstream(sounds_ / "junk.wav") << "not a sound";
  try {
    AudioClip::decode_file(sounds_ / "junk.wav");
    FAIL() << "decoded junk";
  } catch (const engine::DataError& e) {
    EXPECT_EQ(e.file(), (sounds_ / "junk.wav").string());
    EXPECT_NE(std::string(e.what()).find("expected a WAV, OGG or FLAC"), std::string::npos);
  }
}

TEST_F(Clips, NamedClipsDecodeOnceAndMatchTheManifest) {
  AudioClip a = AudioClipLibrary::find("beep");
  ASSERT_TRUE(a);
  EXPECT_EQ(a.name(), "beep");
  EXPECT_FLOAT_EQ(a.length(), 0.25f);
  // Equal ids show that a second lookup by name, and a load by path, give the clip already
  // decoded.
  EXPECT_EQ(AudioClipLibrary::find("beep").id(), a.id());
  EXPECT_EQ(AudioClipLibrary::load(sounds_ / "beep.wav").id(), a.id());
  // An unknown name gives an empty clip here and no exception, unlike in a scene, where it is an
  // error.
  EXPECT_FALSE(AudioClipLibrary::find("nope"));
  // The count is asserted first because the next line indexes the second entry.
  ASSERT_EQ(AudioClipLibrary::entries().size(), 2u);
  EXPECT_EQ(AudioClipLibrary::entries()[1].name, "chord");
}

TEST_F(Clips, SceneFieldsHoldClipsByName) {
  EXPECT_EQ(scene_error(R"({"type": "AudioSource", "clip": "chord", "loop": true, "play_on_awake": false},
                           {"type": "ClipWithFields", "single": null, "list": ["beep", "chord"]})"),
            "loaded");
  engine::Object* o = engine::world().find_object("o");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->get<engine::AudioSource>()->clip, AudioClipLibrary::find("chord"));
  auto* fields = o->get<ClipWithFields>();
  // A null in the scene is accepted and leaves the clip empty.
  EXPECT_FALSE(fields->single);
  ASSERT_EQ(fields->list.size(), 2u);
  EXPECT_EQ(fields->list[0].name(), "beep");
}

TEST_F(Clips, AnUnknownClipNameIsRejectedWithItsPlace) {
  // A bad list item is placed by its index: "bep" is the second entry, hence "/list/1". A number
  // where a name belongs gives the same message as an unknown name.
  struct Case {
    const char* components;
    const char* place;
  } cases[] = {
      {R"({"type": "AudioSource", "clip": "no_such_clip"})", "/objects/0/components/0/clip"},
      {R"({"type": "ClipWithFields", "list": ["beep", "bep"]})", "/objects/0/components/0/list/1"},
      {R"({"type": "ClipWithFields", "single": 3})", "/objects/0/components/0/single"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    std::string error = scene_error(c.components);
    EXPECT_NE(error.find("s.json: at " + std::string(c.place) + ": expected a clip name"), std::string::npos) << error;
  }
  // The message also tells which manifest was searched.
  EXPECT_NE(scene_error(cases[0].components).find("listed in " + (sounds_ / "manifest.json").string()),
            std::string::npos);
}

TEST_F(Clips, AMissingOrBrokenManifestIsNamed) {
  std::filesystem::remove(sounds_ / "manifest.json");
  AudioClipLibrary::set_folder(sounds_);
  // The missing manifest is reported when a scene asks for a clip, not when the folder is set.
  EXPECT_NE(scene_error(R"({"type": "AudioSource", "clip": "beep"})").find("no sound manifest at"), std::string::npos);
  write_manifest(R"({"clips": {"beep": {"file": "beep.wav"}}})");
  try {
    // The error must come from reading the entries, since the manifest is written and its folder
    // set outside the try.
    AudioClipLibrary::entries();
    FAIL() << "accepted a clip without a length";
  } catch (const engine::DataError& e) {
    EXPECT_EQ(e.file(), (sounds_ / "manifest.json").string());
    EXPECT_EQ(e.place(), "/clips/beep");
  }
}
