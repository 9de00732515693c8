/*
 * Runs the shipped translations through the language manager, the labels and the settings choice.
 * A language is a number throughout: the stored selection, the file's position in the manager's
 * list and the ID inside the file have to agree. The manager reads the selected file when its
 * object becomes active, and labels then look up their first text as a key. Since the manager is a
 * single static instance that outlives scenes, the order in which managers, labels and stored
 * selections are made matters in these tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/PrefKeys.h"
#include "engine/base/DataError.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "menus/Langauge_Changer_UI_Text.h"
#include "menus/LanguageFile.h"
#include "menus/Language_Changer_Manager.h"
#include "menus/language_choice.h"
#include "testing/GameWorld.h"

using engine::Object;
using game::Language_Changer_Manager;
using game::LanguageFile;

namespace {

// The order is the numbering: german is 2, spanish 3 and arabic 5. Moving a name breaks the
// numbers used in the tests below.
const char* const kShipped[] = {"english", "french", "german", "spanish", "russian", "arabic"};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which the parser later refuses as malformed XML.
std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// True when the UTF-8 string holds an Arabic presentation form (U+FB50..U+FEFF),
// which only shaping produces.
bool has_presentation_forms(const std::string& s) {
  // Stops two bytes early because these characters take three bytes in UTF-8. Writing the bound as
  // i + 2 also avoids the wrap-around that size() - 2 would have on a very short string.
  for (std::size_t i = 0; i + 2 < s.size(); ++i) {
    // The range runs from EF AD 90 to EF BB BF, so the first two bytes are enough to tell. The
    // casts matter where char is signed: 0xEF would otherwise be negative and never match.
    const auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]);
    if (b0 == 0xEF && b1 >= 0xAD && b1 <= 0xBB) return true;
  }
  return false;
}

}  // namespace

class LocalisedTexts : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    for (const char* name : kShipped) {
      const std::string file = std::string("languages/") + name + ".xml";
      // Copies into the test's own asset folder, where tests can add bad files beside the good
      // ones without touching the repository.
      write_asset(file, read_text(testing_support::repo_assets() / file));
    }
  }
  // The manager with every shipped language, and a label that starts with `text`.
  Language_Changer_Manager* open_manager() {
    // The object stays inactive until its file list is filled, because activation is what makes
    // the manager read a language.
    Object* o = engine::create_object("languages");
    o->set_active(false);
    auto* m = o->add<Language_Changer_Manager>();
    for (const char* name : kShipped) m->languageFiles.emplace_back(name);
    o->set_active(true);
    return m;
  }
  // The text is set while the object is inactive, so it is already there when the translating
  // component starts and takes it as its key.
  static engine::Text* label(const std::string& text) {
    Object* o = engine::create_object("label");
    o->set_active(false);
    auto* t = o->add<engine::Text>();
    t->text = text;
    o->add<game::Langauge_Changer_UI_Text>();
    o->set_active(true);
    return t;
  }
};

TEST_F(LocalisedTexts, LabelsTranslateByTheirFirstTextInTheSelectedLanguage) {
  game::set(game::keys::language_selected, 2);
  open_manager();
  engine::Text* paused = label("PAUSED");
  engine::Text* unknown = label("No file has this key");
  EXPECT_EQ(paused->text, "PAUSE");
  EXPECT_EQ(unknown->text, "Undefined");

  // Shown again after a change of language: still looked up by its key.
  game::set(game::keys::language_selected, 3);
  // The label shows "PAUSE" by now. Getting "PAUSA" after it is hidden and shown proves that it
  // kept "PAUSED" as its key and did not look up its current text.
  Language_Changer_Manager::Instance()->language_has_been_changed();
  paused->object().set_active(false);
  paused->object().set_active(true);
  EXPECT_EQ(paused->text, "PAUSA");
}

TEST_F(LocalisedTexts, ArabicTextsAreShapedForDisplay) {
  game::set(game::keys::language_selected, 5);
  Language_Changer_Manager* m = open_manager();
  // Shaping happens on the way out of GetText, and the dictionary keeps the plain letters.
  const std::string text = m->GetText("MISSION FAILED");
  EXPECT_TRUE(has_presentation_forms(text)) << text;
  EXPECT_FALSE(has_presentation_forms(m->key_text_dictionary.at("MISSION FAILED"))) << "stored as written";
  EXPECT_EQ(m->lang_dictionary.at(5), "العربية");
}

TEST_F(LocalisedTexts, WithoutAManagerLabelsKeepTheirText) {
  // Has to come before open_manager, as a label made afterwards would find an instance and be
  // translated.
  EXPECT_EQ(label("NEXT")->text, "NEXT");
  // A language selection with no file reads nothing: every text is Undefined.
  game::set(game::keys::language_selected, 9);
  // The files cover 0 to 5, so 9 selects none. The manager still starts, and the problem is logged
  // a single time.
  Language_Changer_Manager* m = open_manager();
  EXPECT_EQ(m->GetText("NEXT"), "Undefined");
  EXPECT_EQ(log.count_text("has no language file 9"), 1);
}

TEST_F(LocalisedTexts, ASecondManagerRemovesItself) {
  Language_Changer_Manager* first = open_manager();
  // Removal is only pending at this point. No frame has run since, so the pointer can still be
  // asked about its object.
  Language_Changer_Manager* second = open_manager();
  EXPECT_EQ(Language_Changer_Manager::Instance(), first);
  EXPECT_TRUE(first->object().survives_scene_change());
  EXPECT_TRUE(second->object().destroy_pending());
  EXPECT_EQ(first->GetText("START"), "START");
}

TEST_F(LocalisedTexts, EveryShippedLanguageHasTheEnglishKeysAndItsPlaceAsID) {
  std::vector<std::string> english;
  // English sets the reference list. The vectors are compared whole, so a missing, extra or
  // reordered key in another language fails as well.
  for (const auto& e : LanguageFile("english").read().entries) english.push_back(e.key);
  for (int i = 0; i < 6; ++i) {
    LanguageFile::Contents c = LanguageFile(kShipped[i]).read();
    EXPECT_EQ(c.id, i) << kShipped[i];
    std::vector<std::string> keys;
    for (const auto& e : c.entries) {
      keys.push_back(e.key);
      EXPECT_FALSE(e.text.empty()) << kShipped[i] << " " << e.key;
    }
    EXPECT_EQ(keys, english) << kShipped[i];
  }
}

TEST_F(LocalisedTexts, BadLanguageFilesNameTheFileAndThePlace) {
  struct Case {
    const char* xml;
    const char* place;
    const char* expected;
  } cases[] = {
      {"<Language ID=\"0\" LANG=\"x\">\n  <Text key=\"A\">a</Tex>\n</Language>", "line 2", "well-formed XML"},
      {"<Texts ID=\"0\" LANG=\"x\"/>", "line 1, column 1", "named \"Language\""},
      {"<Language LANG=\"x\"/>", "line 1", "ID"},
      {"<Language ID=\"-1\" LANG=\"x\"/>", "line 1", "decimal"},
      {"<Language ID=\"0\"/>", "line 1", "LANG"},
      {"<Language ID=\"0\" LANG=\"x\">\n<Text>a</Text></Language>", "line 2, column 1", "attribute key"},
      {"<Language ID=\"0\" LANG=\"x\">\n<T key=\"A\">a</T>\n<T key=\"A\">b</T></Language>", "line 3",
       "already at line 2"},
      {"", "line 1", "well-formed XML"},
  };
  for (const Case& c : cases) {
    try {
      LanguageFile::parse("languages/bad.xml", c.xml);
      // Reached when parse returns without throwing, which would mean the bad file was accepted.
      ADD_FAILURE() << "accepted: " << c.xml;
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.file(), "languages/bad.xml");
      EXPECT_NE(e.place().find(c.place), std::string::npos) << e.what();
      EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(LocalisedTexts, AFileOutOfPlaceOrOutsideTheFolderIsRefused) {
  // Arabic (ID 5) listed first: every label would read "Undefined".
  write_asset("languages/first.xml", read_text(assets_dir() / "languages/arabic.xml"));
  Object* o = engine::create_object("languages");
  o->set_active(false);
  // The file lands at position 0 while its ID is 5, and that mismatch is what activation must
  // refuse.
  o->add<Language_Changer_Manager>()->languageFiles.emplace_back("first");
  try {
    o->set_active(true);
    ADD_FAILURE() << "a file out of place was read";
  } catch (const engine::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("first.xml"), std::string::npos) << e.what();
    EXPECT_NE(e.expected().find("expected ID 0"), std::string::npos) << e.what();
  }

  write_asset("scenes/menu.json", R"({"objects": [{"name": "languages", "components": [
    {"type": "Language_Changer_Manager", "languageFiles": ["english", "../scenes/menu"]}]}]})");
  // Here the fault is in the scene's data, so the error comes from loading the scene. Its place
  // counts from zero: "english" at 0 is accepted and the path at 1 is named.
  try {
    engine::scenes().load("menu");
    ADD_FAILURE() << "a path was taken as a language name";
  } catch (const engine::DataError& e) {
    EXPECT_NE(e.place().find("languageFiles/1"), std::string::npos) << e.what();
  }
}

TEST_F(LocalisedTexts, TheFirstStartTakesTheSystemsLanguageWhenWeHaveIt) {
  struct Case {
    const char* lang;
    int stored;    // -1: nothing stored before
    int selected;  // what the manager then reads
  } cases[] = {
      {"de_DE.UTF-8", -1, 2},
      {"ar_EG.UTF-8", -1, 5},
      {"pt_BR.UTF-8", -1, 0},  // no Portuguese: the first file
      {"de_DE.UTF-8", 1, 1},   // a choice made is kept
  };
  const char* before = std::getenv("LANG");
  const std::string saved = before ? before : "";
  // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG by convention, so they are cleared
  // below to let the case's value decide.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    // A store of its own keeps one case's choice from reaching the next. The stored number is part
    // of the name because two cases share de_DE: one ends in "-1", the other in "1".
    engine::prefs::open(assets_dir() / ("prefs_" + std::string(c.lang) + std::to_string(c.stored) + ".sqlite"));
    if (c.stored >= 0) game::set(game::keys::language_selected, c.stored);
    ::setenv("LANG", c.lang, 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANGUAGE");
    // With the old instance still set, the new manager would count as a second one and remove
    // itself.
    Language_Changer_Manager::instance = nullptr;
    Object* o = engine::create_object("languages");
    o->set_active(false);
    auto* m = o->add<Language_Changer_Manager>();
    for (const char* name : kShipped) m->languageFiles.emplace_back(name);
    // Runs parallel to languageFiles: "de" is at index 2, so de_DE selects file 2.
    m->language_codes = {"en", "fr", "de", "es", "ru", "ar"};
    o->set_active(true);
    EXPECT_EQ(m->Current_Language_Number, c.selected);
    // A language found from the system is written to the store. The Portuguese case falls back to
    // 0 and leaves the key unset.
    EXPECT_EQ(game::has(game::keys::language_selected), c.stored >= 0 || c.selected != 0);
    // destroy merely marks the object; the flush removes it before the next case makes its own
    // manager.
    engine::world().destroy(o);
    engine::world().flush_removals();
  }
  ::setenv("LANG", saved.c_str(), 1);
}

TEST_F(LocalisedTexts, TheSettingsChoiceChangesEveryLabelOnScreenAndNamesEachLanguageInItself) {
  // A button's position in language_buttons is its language number, so #b1 is French and #b5
  // Arabic. The null entries are languages without a button.
  write_asset("scenes/choice.json", R"({"objects": [{"name": "settings", "components": [{"type": "language_choice",
    "list_panel": "#list", "current_name": "#current", "language_buttons": [null, "#b1", null, null, null, "#b5"]}]},
    {"id": "current", "name": "current", "components": [{"type": "Text"}]},
    {"id": "list", "name": "list", "active": false, "children": [
      {"id": "b1", "name": "b1", "children": [{"name": "t", "components": [{"type": "Text"}]}]},
      {"id": "b5", "name": "b5", "children": [{"name": "t", "components": [{"type": "Text"}]}]}]}]})");
  engine::scenes().load("choice");
  frames(1);
  open_manager();
  engine::Text* resume = label("RESUME");
  auto* choice = engine::world().find_component<game::language_choice>();
  ASSERT_NE(choice, nullptr);
  // The buttons sit under the inactive list and cannot be found by name until this opens it. It
  // must also follow open_manager, which supplies the language names.
  choice->open_language_list();
  auto text_under = [](const char* button) {
    return engine::world().find_object(button)->get_in_children<engine::Text>()->text;
  };
  EXPECT_EQ(text_under("b1"), "Français");
  EXPECT_TRUE(has_presentation_forms(text_under("b5")));  // العربية, shaped
  EXPECT_EQ(engine::world().find_object("current")->get<engine::Text>()->text, "English");

  // One call stores the number, retranslates the visible labels, updates the current name and
  // closes the list.
  choice->choose_language(1);
  EXPECT_EQ(game::get(game::keys::language_selected), 1);
  EXPECT_EQ(resume->text, "REPRENDRE");  // a label on screen changed at once
  EXPECT_EQ(engine::world().find_object("current")->get<engine::Text>()->text, "Français");
  EXPECT_FALSE(engine::world().find_object("list"));  // the list closed
  choice->choose_language(9);                         // no such language: nothing changes
  EXPECT_EQ(game::get(game::keys::language_selected), 1);
}
