/*
 * Feeds the language lookup made-up environments and checks the language codes it returns, most
 * wanted first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"

TEST(SystemLanguage, TheLocaleVariablesGiveTheWantedLanguagesInOrder) {
  using Env = std::map<std::string, std::string>;
  // Country, encoding and modifier are dropped, and LANGUAGE's list comes before the locale
  // itself: ar_EG.UTF-8 with pt_BR:fr:de gives pt, fr, de, ar.
  struct Case {
    Env env;
    std::vector<std::string> wanted;
  } cases[] = {
      {{{"LANG", "fr_FR.UTF-8"}}, {"fr"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, {"es"}},  // LC_ALL wins
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_RU"}}, {"ru"}},
      {{{"LANG", "ar_EG.UTF-8"}, {"LANGUAGE", "pt_BR:fr:de"}}, {"pt", "fr", "de", "ar"}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, {}},  // LANGUAGE counts only beside a real locale
      {{{"LANG", "POSIX"}}, {}},
      {{{"LANG", "sr_RS@latin"}}, {"sr"}},
      {{{"LANG", "EN"}}, {"en"}},
      {{{"LANG", "fr_FR"}, {"LANGUAGE", "fr_CA:fr"}}, {"fr"}},  // no repeats
      {{{"LANG", "x1_YY"}}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    // Answers null for an unset variable, as the real getenv does. The pointers stay valid because
    // the case's map outlives the call.
    auto getenv = [&c](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    std::string shown;
    for (auto& [k, v] : c.env) shown += k + "=" + v + " ";
    EXPECT_EQ(engine::system_language::preferred(getenv), c.wanted) << shown;
  }
}
