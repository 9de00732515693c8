// The control table with the player's stored choices: what is stored comes
// back, and what is not a key or mouse input leaves its action as it was.
#include "core/ControlBindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "testing/GameWorld.h"

namespace {

namespace actions = game::actions;
using engine::InputBinding;

std::vector<std::string> texts(std::string_view action) {
  std::vector<std::string> out;
  for (const InputBinding& b : actions::bindings().inputs(action)) out.push_back(b.text());
  return out;
}

std::vector<std::string> default_texts(std::string_view action) {
  actions::reset_to_defaults();
  return texts(action);
}

class ControlBindings : public testing_support::GameWorld {};

TEST_F(ControlBindings, StoredChoicesComeBackAndWhatIsNoKeyOrMouseInputKeepsTheDefault) {
  struct Case {
    const char* stored;
    std::string_view action;
    std::vector<std::string> expected;  // empty: the action's defaults
  };
  const Case cases[] = {
      {"fire=key:f", actions::fire, {"key:f", "pad:righttrigger"}},
      {"reload=", actions::reload, {"pad:x"}},  // no key at all: the gamepad's button is left
      {"scope=key:x,mouse:2", actions::scope, {"key:x", "mouse:2", "pad:lefttrigger"}},
      {"scope=pad:a", actions::scope, {}},       // the gamepad keeps its layout
      {"pause=key:escape", actions::pause, {}},  // Escape cancels the rebinding screen's wait
      {"fire=mouse:7", actions::fire, {}},
      {"jump=key:j;fire=key:f", actions::fire, {"key:f", "pad:righttrigger"}},  // the unknown entry is skipped
      {"back=key:b", actions::back, {}},                                        // Escape and B stay the way back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::vector<std::string> expected = c.expected.empty() ? default_texts(c.action) : c.expected;
    game::set(game::keys::key_bindings, c.stored);
    actions::load_stored();
    EXPECT_EQ(texts(c.action), expected);
  }
}

TEST_F(ControlBindings, ARebindTakesTheInputFromAnyOtherActionAndIsStored) {
  actions::rebind(actions::reload, InputBinding::key_named("q"));  // Q was the weapon's, with Tab
  EXPECT_EQ(texts(actions::reload), (std::vector<std::string>{"key:q", "pad:x"}));
  EXPECT_EQ(texts(actions::next_weapon), (std::vector<std::string>{"key:tab", "pad:y"}));
  actions::rebind(actions::fire, InputBinding::key_named("f12"));  // the screenshot key stays the game's
  actions::rebind(actions::fire, InputBinding::pad("a"));
  EXPECT_EQ(texts(actions::fire), default_texts(actions::fire));

  actions::rebind(actions::reload, InputBinding::key_named("q"));
  const std::string stored = game::get(game::keys::key_bindings);
  actions::reset_to_defaults();
  actions::load_stored();
  EXPECT_EQ(actions::stored_text(), stored);
  EXPECT_EQ(texts(actions::next_weapon), (std::vector<std::string>{"key:tab", "pad:y"}));
  actions::reset_stored();
  actions::load_stored();
  EXPECT_EQ(texts(actions::next_weapon), (std::vector<std::string>{"key:q", "key:tab", "pad:y"}));
}

}  // namespace
