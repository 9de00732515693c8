/*
 * Tests the state machine that picks a figure's animation from parameters. One "door" controller
 * has bool, int, float and trigger parameters and transitions with conditions, exit times and a
 * blend; the tests set parameters or jump with play(), step 10 ms frames and read the current
 * state. Setting a parameter changes nothing by itself: a transition is taken when a frame runs,
 * so a short run follows each change. The last test puts a controller next to a plain clip player
 * and freezes both through the time scale.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"

using engine::Animator;

// closed (loop, 1 s) --open--> opening (2 s) --exit--> open --!open after half--> closed;
// any --hit--> hurt; closed --kick (trigger)--> kicked --exit--> closed;
// closed --"level > 0.5" and "count == 2"--> fast; closed --"count > 5"--> many.
class Controllers : public AnimWorld {
 protected:
  // The clips and the controller file are written before the rig, which refers to the controller
  // by name. "swing" moves the arm so that time in the state can be read from x, and "shut" holds
  // it at 0. States without a motion take their duration from "length".
  void SetUp() override {
    AnimWorld::SetUp();
    slide("swing", 0, 10, "loop");
    slide("shut", 0, 0, "loop");
    controller("door", R"({
      "parameters": {"open": "bool", "hit": "bool", "kick": "trigger", "count": "int",
                     "level": {"type": "float", "default": 0.25}, "lit": {"type": "bool", "default": true}},
      "layers": [{"default": "closed",
        "states": [{"name": "closed", "tag": "still", "motion": "shut"},
                   {"name": "opening", "length": 2},
                   {"name": "open", "tag": "still", "motion": "swing", "loop": true},
                   {"name": "hurt", "length": 0.5},
                   {"name": "kicked", "length": 1},
                   {"name": "fast", "length": 1, "loop": true},
                   {"name": "many", "length": 1, "loop": true}],
        "transitions": [
          {"from": "any", "to": "hurt", "when": ["hit"]},
          {"from": "hurt", "to": "closed", "when": ["!hit"]},
          {"from": "closed", "to": "opening", "when": ["open"]},
          {"from": "opening", "to": "open", "exit_time": 1},
          {"from": "open", "to": "closed", "when": ["!open"], "exit_time": 0.5, "blend": 0.4},
          {"from": "closed", "to": "kicked", "when": ["kick"]},
          {"from": "kicked", "to": "closed", "exit_time": 1},
          {"from": ["closed", "fast"], "to": "fast", "when": ["level > 0.5", "count == 2"]},
          {"from": "closed", "to": "many", "when": ["count > 5"]}]}]})");
    door = rig(R"([{"type": "Animator", "controller": "door"}])");
    a = door->get<Animator>();
  }
  std::string state() const { return a->current_state().name(); }

  engine::Object* door = nullptr;
  Animator* a = nullptr;
};

TEST_F(Controllers, ParametersMoveBetweenStatesButNotBeforeTheExitTime) {
  EXPECT_EQ(state(), "closed");
  EXPECT_FLOAT_EQ(a->get_float("level"), 0.25f);
  EXPECT_TRUE(a->get_bool("lit"));
  run_for(0.5f);
  EXPECT_EQ(state(), "closed");
  a->set_bool("open", true);
  run_for(0.01f);
  EXPECT_EQ(state(), "opening");
  // About 1.96 s in "opening", just short of its 2 s; the next run carries it past and about 0.06
  // s into "open".
  run_for(1.95f);
  EXPECT_EQ(state(), "opening") << "left before its exit time";
  run_for(0.1f);
  EXPECT_EQ(state(), "open");

  a->set_bool("open", false);
  // About 0.46 s into "open", still before its half of 1 s. The 0.2 s run after it passes that
  // point and starts the 0.4 s blend, which the last 0.45 s outlast.
  run_for(0.4f);
  EXPECT_EQ(state(), "open") << "open may only leave after half of its clip";
  EXPECT_FALSE(a->is_in_transition());
  run_for(0.2f);
  EXPECT_TRUE(a->is_in_transition());
  EXPECT_EQ(state(), "open") << "the current state is the one being left until the blend ends";
  EXPECT_TRUE(a->next_state().is_name("closed"));
  run_for(0.45f);
  EXPECT_FALSE(a->is_in_transition());
  EXPECT_EQ(state(), "closed");
}

TEST_F(Controllers, CrossFadedPoseBlendsTheTwoStates) {
  a->set_bool("open", true);
  // The half-clip exit time of "open" has already passed here, so clearing the parameter starts
  // the blend at once.
  run_for(2.6f);  // opening, then 0.6 s of "open" (x = 6)
  a->set_bool("open", false);
  run_for(0.2f);  // 0.2 of 0.4 s into the blend from open (x ~ 8) to closed (x = 0)
  ASSERT_TRUE(a->is_in_transition());
  float x = arm_x(door);
  // Half-way through the blend the pose is near 0.5 * 8 + 0.5 * 0 = 4, and the bounds leave 1 on
  // either side for the clip moving on meanwhile.
  EXPECT_GT(x, 3.f);
  EXPECT_LT(x, 5.f);
  run_for(0.25f);
  EXPECT_FLOAT_EQ(arm_x(door), 0.f);
}

TEST_F(Controllers, TagsLengthAndNormalizedTimePastOneOnALoop) {
  run_for(1.5f);
  auto s = a->current_state();
  EXPECT_TRUE(s.is_name("closed"));
  EXPECT_FALSE(s.is_name("open"));
  EXPECT_TRUE(s.is_tag("still"));
  EXPECT_FALSE(s.is_tag("moving"));
  EXPECT_FLOAT_EQ(s.length, 1.f);
  // On a loop the time keeps counting whole runs: 1.5 s of a 1 s clip reads 1.5, not 0.5. The
  // tolerance is one 10 ms frame.
  EXPECT_NEAR(s.normalized_time, 1.5f, 0.011f) << "half-way through the second run";
  EXPECT_TRUE(s.loop());

  a->speed = 2;  // the playback speed scales every state
  run_for(0.25f);
  // 0.25 s at double speed adds 0.5 to the earlier 1.5. One frame now moves the time by 0.02, so
  // the tolerance is doubled as well.
  EXPECT_NEAR(a->current_state().normalized_time, 2.0f, 0.021f);
  // play() switches at once, without a frame or a blend, and starts the state at time 0.
  a->play("opening");
  EXPECT_TRUE(a->current_state().is_name("opening"));
  EXPECT_FALSE(a->current_state().is_tag("still"));
  EXPECT_EQ(a->current_state().normalized_time, 0.f);
}

TEST_F(Controllers, AnyStateTransitionsInterruptButDoNotRestartTheirTarget) {
  a->set_bool("open", true);
  run_for(0.5f);
  ASSERT_EQ(state(), "opening");
  a->set_bool("hit", true);
  run_for(0.01f);
  EXPECT_EQ(state(), "hurt");
  run_for(1.0f);
  EXPECT_EQ(state(), "hurt");
  // "hurt" lasts 0.5 s, so one second there gives a time near 2. Entering it again each frame
  // would keep the time close to 0, as "hit" stays true throughout.
  EXPECT_GT(a->current_state().normalized_time, 1.9f) << "entered once, not again every frame";
  a->set_bool("hit", false);
  // "open" has to be cleared too; otherwise the soldier's return to "closed" would lead straight
  // on to "opening".
  a->set_bool("open", false);
  run_for(0.02f);
  EXPECT_EQ(state(), "closed");
}

TEST_F(Controllers, ATriggerIsConsumedByTheTransitionThatTestsIt) {
  a->set_trigger("kick");
  run_for(0.01f);
  EXPECT_EQ(state(), "kicked");
  // Past the 1 s length of "kicked", which ends by its exit time. A trigger still set would then
  // kick again from "closed" during the next second.
  run_for(1.05f);
  EXPECT_EQ(state(), "closed");
  run_for(1.0f);
  EXPECT_EQ(state(), "closed") << "the same trigger fired twice";

  a->play("opening");
  // No transition out of "opening" tests "kick", so the trigger stays set until "closed", which
  // has one, is current again. The second half repeats this with reset_trigger() and must stay in
  // "closed".
  a->set_trigger("kick");  // nothing uses it here: it waits
  a->play("closed");
  run_for(0.01f);
  EXPECT_EQ(state(), "kicked");
  a->play("opening");
  a->set_trigger("kick");
  a->reset_trigger("kick");
  a->play("closed");
  run_for(0.05f);
  EXPECT_EQ(state(), "closed");
}

TEST_F(Controllers, WholeAndRealNumberConditions) {
  struct Case {
    float level;
    int count;
    const char* state;
  };
  // Both conditions for "fast" must hold, and > is strict: a level of exactly 0.5 fails, and so
  // does a count of 3. A count of 6 leads to "many" while 5 does not.
  for (Case c : {Case{0.6f, 2, "fast"}, Case{0.5f, 2, "closed"}, Case{0.6f, 3, "closed"}, Case{0.f, 6, "many"},
                 Case{0.f, 5, "closed"}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.count));
    // Neither "fast" nor "many" has a transition back to "closed", so every case starts from there
    // by a jump.
    a->play("closed");
    a->set_float("level", c.level);
    a->set_integer("count", c.count);
    run_for(0.02f);
    EXPECT_EQ(state(), c.state);
  }
  EXPECT_EQ(a->get_integer("count"), 5);
}

TEST_F(Controllers, UnknownParametersAreReportedOnceAndReadAsDefaults) {
  for (int i = 0; i < 3; ++i) {
    // This name is not among the controller's parameters, while "open" below exists but as a bool.
    // Neither write may store anything, and each mistake is logged once over the three rounds.
    a->set_bool("one_farme", true);
    a->set_float("open", 1.f);
  }
  EXPECT_FALSE(a->get_bool("one_farme"));
  EXPECT_EQ(a->get_float("open"), 0.f);
  EXPECT_FALSE(a->get_bool("open"));
  EXPECT_EQ(log.count(engine::log::Level::warning, "no parameter 'one_farme'"), 1);
  EXPECT_EQ(log.count(engine::log::Level::warning, "'open' is a bool, not a float"), 1);
}

TEST_F(Controllers, ADisabledAnimatorStandsStill) {
  a->set_bool("open", true);
  // The parameter was set before the animator was disabled. It must cause no transition during the
  // 3 s, yet still be there to take effect in the first frame after enabling.
  a->set_enabled(false);
  run_for(3.f);
  EXPECT_EQ(state(), "closed");
  EXPECT_EQ(a->current_state().normalized_time, 0.f);
  a->set_enabled(true);
  run_for(0.01f);
  EXPECT_EQ(state(), "opening");
}

// The animation system advances controllers; none sits on a tick list.
TEST(AnimatorHooks, NoFrameHookOfItsOwn) { EXPECT_EQ(Animator::static_class().hooks(), 0u); }

// Pausing sets the time scale to 0: state times, blends and clip times stop.
TEST_F(AnimWorld, TimeScaleZeroFreezesControllersAndClips) {
  slide("s", 0, 10, "loop");
  controller("c", R"({"parameters": {"go": "bool"}, "layers": [{"states": [{"name": "a", "motion": "s"},
    {"name": "b", "length": 1}], "transitions": [{"from": "a", "to": "b", "when": ["go"], "blend": 0.5}]}]})");
  // The controller and the clip player each get an arm of their own, so both can use the same clip
  // "s" without moving the other's figure.
  engine::TemplateLibrary::instance().define("two", R"({"name": "two", "children": [
    {"name": "ctl", "components": [{"type": "Animator", "controller": "c"}], "children": [{"name": "arm"}]},
    {"name": "clp", "components": [{"type": "Animation", "clips": ["s"], "clip": "s"}], "children": [{"name": "arm"}]}]})");
  auto* two = engine::instantiate(engine::load_template("two"), {}, engine::identity_rotation());
  auto* animator = two->find_child("ctl")->get<Animator>();
  auto* animation = two->find_child("clp")->get<engine::Animation>();
  run_for(0.3f);
  // 0.1 s later the blend of 0.5 s is still running, so the pause catches two states and a blend
  // in progress.
  animator->set_bool("go", true);
  run_for(0.1f);
  ASSERT_TRUE(animator->is_in_transition());

  engine::time().set_time_scale(0);
  // All the times are taken after the scale is 0 and compared for exact equality, so even one
  // frame of progress would fail the test.
  float state_time = animator->current_state().normalized_time;
  float next_time = animator->next_state().normalized_time;
  float clip_time = animation->state("s")->time;
  float x = two->find_child("clp/arm")->local_position().x;
  // Longer than the 0.4 s of the blend still to come, so a blend that ignored the time scale would
  // be finished by now.
  run_for(2.f);
  EXPECT_EQ(animator->current_state().normalized_time, state_time);
  EXPECT_EQ(animator->next_state().normalized_time, next_time);
  EXPECT_TRUE(animator->is_in_transition());
  EXPECT_EQ(animation->state("s")->time, clip_time);
  EXPECT_EQ(two->find_child("clp/arm")->local_position().x, x);

  // The time object is shared, so the scale is put back. The 0.5 s that follow complete the blend
  // from where it stopped.
  engine::time().set_time_scale(1);
  run_for(0.5f);
  EXPECT_TRUE(animator->current_state().is_name("b"));
}
