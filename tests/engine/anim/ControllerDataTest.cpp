/*
 * Checks that faults in controller data are reported as a DataError carrying the file, the place
 * inside it and what was expected there. The first test stores one broken controller after another
 * under the same name and loads each through the library. The second goes in through a scene
 * component, where the error must point at the field that names the controller.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/base/DataError.h"

namespace {

// One valid layer around the part under test, so each case breaks one thing.
std::string machine(const std::string& parameters, const std::string& states, const std::string& transitions) {
  // The three arguments are pasted in as raw JSON, without their outer brackets. An empty string
  // leaves an empty list: machine("", kTwoStates, "") has no parameters, the states a and b, and
  // no transitions.
  return R"({"parameters": {)" + parameters + R"(}, "layers": [{"states": [)" + states + R"(], "transitions": [)" +
         transitions + "]}]}";
}

// Two list entries without the enclosing brackets, since machine adds those.
const char* kTwoStates = R"({"name": "a", "length": 1}, {"name": "b", "length": 1})";

}  // namespace

TEST_F(AnimWorld, FaultyControllersNameTheFileAndThePlace) {
  struct Case {
    // These own their text because machine returns temporaries; pointers into them would dangle
    // once the table is built.
    std::string json, place, says;
  };
  // Each text is kept valid apart from its one fault. The transition to "c", for example, has an
  // exit time, because a transition with neither an exit time nor a condition is itself rejected
  // as one that would fire at once.
  const Case cases[] = {
      {R"({"layers": []})", "/layers", "at least one layer"},
      {R"({"layers": [{"states": [{"name": "a"}]}], "extra": 1})", "/extra", "unknown key"},
      {machine(R"("go": "boolean")", kTwoStates, ""), "/parameters/go", "bool, float, int or trigger"},
      {machine(R"("hit": {"type": "trigger", "default": true})", kTwoStates, ""), "/parameters/hit/default",
       "a trigger starts unset"},
      {machine("", R"({"name": "a"}, {"name": "a"})", ""), "/layers/0/states/1/name", "not used before"},
      {machine("", R"({"name": "any"})", ""), "/layers/0/states/0/name", "other than"},
      {machine("", R"({"name": "a", "motion": "nope"})", ""), "/layers/0/states/0/motion", "animations/nope.json"},
      {machine("", R"({"name": "a", "length": -1})", ""), "/layers/0/states/0/length", "above 0"},
      {machine("", kTwoStates, R"({"from": "a", "to": "c", "exit_time": 1})"), "/layers/0/transitions/0/to",
       "unknown state \"c\""},
      {machine("", kTwoStates, R"({"from": "a", "to": "b"})"), "/layers/0/transitions/0", "would fire at once"},
      {machine(R"("go": "bool")", kTwoStates, R"({"from": "a", "to": "b", "when": ["gone"]})"),
       "/layers/0/transitions/0/when/0", "unknown parameter \"gone\""},
      {machine(R"("speed": "float")", kTwoStates, R"({"from": "a", "to": "b", "when": ["speed"]})"),
       "/layers/0/transitions/0/when/0", "comparison"},
      {machine(R"("speed": "float")", kTwoStates, R"({"from": "a", "to": "b", "when": ["speed == 1"]})"),
       "/layers/0/transitions/0/when/0", "> or <"},
      {machine(R"("n": "int")", kTwoStates, R"({"from": "a", "to": "b", "when": ["n > 1.5"]})"),
       "/layers/0/transitions/0/when/0", "whole number"},
      {machine(R"("go": "bool")", kTwoStates, R"({"from": "a", "to": "b", "when": ["go > 1"]})"),
       "/layers/0/transitions/0/when/0", "not a number"},
      {machine(R"("hit": "trigger")", kTwoStates, R"({"from": "a", "to": "b", "when": ["!hit"]})"),
       "/layers/0/transitions/0/when/0", "without \"!\""},
      {machine("", kTwoStates, R"({"from": "a", "to": "b", "exit_time": 1, "blend": -0.1})"),
       "/layers/0/transitions/0/blend", "0 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Every case reuses the name "bad", so the library is emptied before the next text is stored.
    engine::ControllerLibrary::clear();
    controller("bad", c.json);
    try {
      // The DataError has to come from this call: the text is stored outside the try, where an
      // exception would end the test.
      engine::ControllerLibrary::get("bad");
      ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& e) {
      // Only the end of the path is known here, as the assets folder comes before it, so the file
      // is matched by a part of its name.
      EXPECT_NE(e.file().find("animators/bad.json"), std::string::npos) << e.file();
      EXPECT_EQ(e.place(), c.place);
      EXPECT_NE(e.expected().find(c.says), std::string::npos) << e.what();
    }
  }
}

// A scene naming a controller that is not there fails where it is named.
TEST_F(AnimWorld, AMissingControllerIsRejectedWhereItIsNamed) {
  try {
    rig(R"([{"type": "Animator", "controller": "nope"}])");
    FAIL() << "a missing controller was accepted";
  } catch (const engine::DataError& e) {
    // The place lies in the component list that named the controller, while the message tells
    // which controller file was looked for.
    EXPECT_EQ(e.place(), "/components/0/controller");
    EXPECT_NE(e.expected().find("animators/nope.json"), std::string::npos) << e.what();
  }
}
