// Every text a player can read in a shipped scene or template goes through
// the language files: a label either translates its text (which must then
// be a key of every language) or is written by code (which uses keys of its
// own, listed in ShownTexts.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/DataNode.h"
#include "menus/LanguageFile.h"
#include "menus/ShownTexts.h"
#include "testing/TestWorld.h"

namespace fs = std::filesystem;
using engine::DataNode;

namespace {

const char* const kLanguages[] = {"english", "french", "german", "spanish", "russian", "arabic"};

std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<std::string> keys_of(const std::string& language) {
  const fs::path file = testing_support::repo_assets() / "languages" / (language + ".xml");
  std::set<std::string> keys;
  for (const auto& e : game::LanguageFile::parse(file.string(), read_text(file)).entries) keys.insert(e.key);
  return keys;
}

// Whether the text holds a letter of a script we translate (symbols such as
// the pause sign, the hints' pointers or "×" are not words).
bool has_letter(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (int k = 1; k < length && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += length;
    const bool latin =
        (c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
    if (latin || (c >= 0x370 && c <= 0x4FF) || (c >= 0x600 && c <= 0x6FF)) return true;
  }
  return false;
}

struct Label {
  std::string file, place, text;
  bool translated = false, written_by_code = false;
};

// Collects the labels of one data file, and the objects its fields point at ("#id...").
class FileTexts {
 public:
  explicit FileTexts(const fs::path& file) : doc_(engine::DataDocument::load(file.string())) {
    collect_references(doc_->root());
    walk_root(doc_->root());
  }
  std::vector<Label> labels;

 private:
  // Which fields point at each id.
  void collect_references(const DataNode& n, const std::string& field = "") {
    if (n.is_string()) {
      const std::string s = n.as_string();
      if (s.size() > 1 && s[0] == '#') referenced_[s.substr(1, s.find('/') - 1)].insert(field);
    } else if (n.is_array()) {
      for (std::size_t i = 0; i < n.size(); ++i) collect_references(n.at(i), field);
    } else if (n.is_object()) {
      for (const std::string& k : n.keys()) collect_references(n[k], k);
    }
  }
  void walk_root(const DataNode& root) {
    if (root.is_object() && root.has("objects")) {
      DataNode objects = root["objects"];
      for (std::size_t i = 0; i < objects.size(); ++i) walk(objects.at(i), nullptr);
    } else if (root.is_object()) {
      walk(root, nullptr);
    }
  }
  static bool carries(const DataNode& object, const char* type) {
    if (!object.has("components")) return false;
    DataNode comps = object["components"];
    for (std::size_t i = 0; i < comps.size(); ++i)
      if (comps.at(i).has("type") && comps.at(i)["type"].as_string() == type) return true;
    return false;
  }
  // Pointed at by any field, or by this one.
  bool pointed_at(const DataNode* object, const char* field = nullptr) const {
    if (!object || !object->has("id")) return false;
    auto it = referenced_.find((*object)["id"].as_string());
    return it != referenced_.end() && (!field || it->second.count(field));
  }
  // The keys of a field (a string or a list of them) of a component of that class.
  void add_keys(const DataNode& c, const char* type, const char* field) {
    if (!c.has("type") || c["type"].as_string() != type || !c.has(field)) return;
    const DataNode keys = c[field];
    if (keys.is_string()) {
      labels.push_back({doc_->root().file(), keys.path(), keys.as_string(), true});
      return;
    }
    for (std::size_t t = 0; t < keys.size(); ++t)
      labels.push_back({doc_->root().file(), keys.at(t).path(), keys.at(t).as_string(), true});
  }
  void walk(const DataNode& object, const DataNode* parent) {
    if (!object.is_object() || object.has("instance")) return;  // a template is checked in its own file
    if (object.has("components")) {
      DataNode comps = object["components"];
      for (std::size_t i = 0; i < comps.size(); ++i) {
        DataNode c = comps.at(i);
        // Texts that code shows from a list of keys: a label's several texts, the announcer's lines, the
        // rebinding screen's captions; and a translated label's text for a left-handed player.
        add_keys(c, "show_random_texts", "texts");
        add_keys(c, "announcer_subtitles", "lines");
        add_keys(c, "key_bindings_screen", "captions");
        if (carries(object, "Langauge_Changer_UI_Text")) add_keys(c, "hand_side", "mirrored_text");
        if (!c.has("type") || c["type"].as_string() != "Text" || !c.has("text")) continue;
        Label l{doc_->root().file(), c.path(), c["text"].as_string()};
        l.translated = carries(object, "Langauge_Changer_UI_Text");
        // Code writes labels that its fields point at, the captions of the language buttons (each under
        // its own name) and of the dual-purpose rate button.
        l.written_by_code = pointed_at(&object) || pointed_at(parent, "language_buttons") ||
                            (parent && carries(*parent, "rate_us_check"));
        labels.push_back(l);
      }
    }
    if (object.has("children")) {
      DataNode kids = object["children"];
      for (std::size_t i = 0; i < kids.size(); ++i) walk(kids.at(i), &object);
    }
  }
  std::shared_ptr<engine::DataDocument> doc_;
  std::map<std::string, std::set<std::string>> referenced_;
};

std::vector<Label> shipped_labels() {
  std::vector<Label> all;
  for (const char* folder : {"scenes", "templates"})
    for (const auto& entry : fs::directory_iterator(testing_support::repo_assets() / folder)) {
      if (entry.path().extension() != ".json" || entry.path().filename() == "build.json") continue;
      FileTexts f(entry.path());
      all.insert(all.end(), f.labels.begin(), f.labels.end());
    }
  return all;
}

}  // namespace

TEST(SceneTexts, EveryTextOfEveryShippedSceneIsInEveryLanguage) {
  std::map<std::string, std::set<std::string>> keys;
  for (const char* language : kLanguages) keys[language] = keys_of(language);
  const std::vector<Label> labels = shipped_labels();
  int translated = 0;
  for (const Label& l : labels) {
    if (l.translated) {
      ++translated;
      for (const char* language : kLanguages)
        EXPECT_TRUE(keys[language].count(l.text))
            << l.file << " " << l.place << ": \"" << l.text << "\" has no entry in " << language << ".xml";
    } else if (has_letter(l.text)) {
      EXPECT_TRUE(l.written_by_code) << l.file << " " << l.place << ": \"" << l.text
                                     << "\" is shown as it stands: give its label a Langauge_Changer_UI_Text";
    }
  }
  EXPECT_GT(translated, 100);  // the scenes were read
  for (const char* text : game::shown_texts::kAll)
    for (const char* language : kLanguages)
      EXPECT_TRUE(keys[language].count(text)) << "code shows \"" << text << "\", which " << language << ".xml lacks";
}

TEST(SceneTexts, ArabicTextsCarryNoVowelMarks) {
  // Texts are drawn glyph by glyph after shaping, with no placing of marks:
  // a vowel mark would stand beside its letter instead of over it.
  const fs::path file = testing_support::repo_assets() / "languages" / "arabic.xml";
  for (const auto& e : game::LanguageFile::parse(file.string(), read_text(file)).entries)
    for (std::size_t i = 0; i + 1 < e.text.size(); ++i) {
      const auto b0 = static_cast<unsigned char>(e.text[i]), b1 = static_cast<unsigned char>(e.text[i + 1]);
      // U+064B..U+0652 are D9 8B..D9 92 in UTF-8.
      EXPECT_FALSE(b0 == 0xD9 && b1 >= 0x8B && b1 <= 0x92) << e.key << ": " << e.text;
    }
}
