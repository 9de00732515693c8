/*
 * Covers three ways to reach objects and components indirectly: messages sent by handler name,
 * lookup by tag, and calls delayed in game time. Message and delayed call names are the texts the
 * probes register, and a name or argument that does not fit shows up as an error in the fixture's
 * log, which the tests count. Delayed calls are driven by frames(), with frame lengths chosen to
 * fall short of, on or past the due time.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

using engine::Send;
using engine::Tag;
using probes::Recorder;
using probes::Scripted;

class Messages : public testing_support::TestWorld {};

TEST_F(Messages, ReachEveryComponentWithTheHandlerIncludingDisabledOnes) {
  auto* o = engine::create_object("target");
  auto* a = o->add<Recorder>();
  auto* b = o->add<Recorder>();
  b->set_enabled(false);
  // Disabling stops a component's ticks but not its messages, so both recorders must get the
  // value.
  o->send_message("damage_is", 12.5f);
  EXPECT_EQ(a->last_float, 12.5f);
  EXPECT_EQ(b->last_float, 12.5f);
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}

TEST_F(Messages, ConvertNumbersToTheDeclaredType) {
  auto* r = engine::create_object()->add<Recorder>();
  struct Case {
    engine::Value arg;
    const char* method;
    float want_float;
    int want_int;
  };
  const Case cases[] = {
      {engine::Value(40), "damage_is", 40.f, 0},    // int to a float handler
      {engine::Value(99.9f), "take_int", 0.f, 99},  // float truncates toward zero
      {engine::Value(-2.7f), "take_int", 0.f, -2},
      {engine::Value(4000), "take_int", 0.f, 4000},
  };
  for (const Case& c : cases) {
    // Both results are reset and both are compared, so a value that reaches the wrong handler
    // fails the case too. For -2.7 the expected -2 tells truncation from rounding down, which
    // would give -3.
    r->last_float = 0;
    r->last_int = 0;
    r->object().send_message(c.method, c.arg);
    EXPECT_EQ(r->last_float, c.want_float) << c.method;
    EXPECT_EQ(r->last_int, c.want_int) << c.method;
  }
}

TEST_F(Messages, MissingReceiverLogsOneErrorUnlessTheFlagIsSet) {
  auto* o = engine::create_object();
  o->add<Recorder>();
  // The flagged send goes first, while the log is empty, so that any line it wrote would show.
  o->send_message("no_such_handler", Send::dont_require_receiver);
  EXPECT_EQ(log.lines().size(), 0u);
  o->send_message("no_such_handler");
  EXPECT_EQ(log.count(engine::log::Level::error), 1);
  // Together with the total above, this proves that the one error is this message and nothing else
  // was logged.
  EXPECT_EQ(log.count(engine::log::Level::error, "SendMessage no_such_handler has no receiver!"), 1);
}

TEST_F(Messages, HandlerWithoutParameterIgnoresTheArgument) {
  auto* r = engine::create_object()->add<Recorder>();
  r->object().send_message("ping", 5);
  EXPECT_EQ(r->calls, 1);
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}

TEST_F(Messages, WrongArgumentTypeIsReportedNotGuessed) {
  auto* r = engine::create_object()->add<Recorder>();
  r->object().send_message("take_int", engine::Value("text"));
  // The handler counts its calls, so zero shows that it was not run with some substitute value.
  EXPECT_EQ(r->calls, 0);
  EXPECT_EQ(log.count(engine::log::Level::error, "take_int"), 1);
}

TEST_F(Messages, UpwardFormReachesTheTargetAndItsAncestors) {
  auto* top = engine::create_object("top");
  // Has no component at all; the message must climb through it to the top without an error.
  auto* mid = engine::create_object("mid", top);
  auto* leaf = engine::create_object("leaf", mid);
  auto* rt = top->add<Recorder>();
  auto* rl = leaf->add<Recorder>();
  leaf->send_message_upwards("ping");
  EXPECT_EQ(rt->calls, 1);
  EXPECT_EQ(rl->calls, 1);
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}

// Removals wait for the end of the frame, so a handler may remove its own
// object, or the whole tree the message is climbing, in the middle of a send.
TEST_F(Messages, AHandlerThatRemovesItsTargetLetsTheSendFinish) {
  auto* parent = engine::create_object("parent");
  auto* target = engine::create_object("target", parent);
  auto* first = target->add<Scripted>();
  auto* second = target->add<Scripted>();
  auto* above = parent->add<Scripted>();
  // The first handler dooms the parent and with it the target, the second asks again for an object
  // already on its way out. The remaining handlers, including the one on the parent, must still
  // run.
  first->on_run = [](Scripted& s) { engine::destroy(s.object().parent()); };
  second->on_run = [](Scripted& s) { engine::destroy(&s.object()); };
  engine::Ref<engine::Object> weak_parent(parent), weak_target(target);
  target->send_message_upwards("run");
  EXPECT_EQ(first->runs, 1);
  EXPECT_EQ(second->runs, 1);
  EXPECT_EQ(above->runs, 1);
  EXPECT_TRUE(weak_parent && weak_target);  // until the end of the frame
  frames(1);
  EXPECT_FALSE(weak_parent);
  EXPECT_FALSE(weak_target);
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}

class Tags : public testing_support::TestWorld {};

TEST_F(Tags, FindAllSkipsRetaggedAndInactiveObjects) {
  const Tag soldier = probes::tags::kSoldier, enemy = probes::tags::kVehicle;
  auto* s1 = engine::create_object("s1");
  auto* s2 = engine::create_object("s2");
  auto* heli = engine::create_object("heli");
  s1->set_tag(soldier);
  s2->set_tag(soldier);
  heli->set_tag(enemy);
  EXPECT_EQ(engine::find_all_with_tag(soldier).size(), 2u);

  // The object stays active; a changed tag alone takes it out of the result.
  s1->set_tag(probes::tags::kFallen);  // a death
  auto alive = engine::find_all_with_tag(soldier);
  ASSERT_EQ(alive.size(), 1u);
  EXPECT_EQ(alive[0], s2);

  heli->set_tag(engine::kUntagged);  // a destroyed helicopter
  EXPECT_TRUE(engine::find_all_with_tag(enemy).empty());
  EXPECT_EQ(engine::find_with_tag(enemy), nullptr);

  // Here the tag stays and the object is inactive. The lookup then returns null, and finds the
  // object again once it is active.
  s2->set_active(false);
  EXPECT_EQ(engine::find_with_tag(soldier), nullptr);
  s2->set_active(true);
  EXPECT_EQ(engine::find_with_tag(soldier), s2);
}

TEST(TagRegistry, DeclaredConstantsAndTextsInDataMeet) {
  // Built from the text at compile time, yet equal to the tag that the probes registered at run
  // time under the same text.
  constexpr Tag kTop = Tag::declared("top");
  EXPECT_EQ(kTop, probes::tags::kTop);
  EXPECT_EQ(Tag::find("top"), kTop);
  EXPECT_EQ(kTop.name(), "top");
  EXPECT_EQ(engine::TagRegistry::add("top"), kTop);  // again: harmless
  EXPECT_EQ(Tag::find("MainCamera"), engine::kMainCamera);
  EXPECT_EQ(Tag::find("Untagged"), engine::kUntagged);
  // Lookup wants the exact text: another case, a trailing space or an empty string finds nothing.
  for (const char* unknown : {"Top", "top ", "nowhere", ""}) EXPECT_FALSE(Tag::find(unknown)) << unknown;
}

TEST(TagRegistryDeathTest, TwoTextsOfOneHashStopTheStart) {
  // Proves at compile time that the two texts collide. If the hash changes, the build fails here
  // and a new pair has to be found.
  static_assert(Tag::id_of("costarring") == Tag::id_of("liquid"));
  // The statement runs in a child process, so neither tag stays in this process's registry.
  EXPECT_DEATH(
      {
        engine::TagRegistry::add("costarring");
        engine::TagRegistry::add("liquid");
      },
      "\"costarring\" and \"liquid\" have the same hash");
}

TEST_F(Tags, ChildrenOfAnInactiveParentAreNotFound) {
  auto* parent = engine::create_object("p");
  auto* child = engine::create_object("c", parent);
  child->set_tag(probes::tags::kTool);
  // The child itself is not switched off; an inactive ancestor is enough to hide it.
  parent->set_active(false);
  EXPECT_EQ(engine::find_with_tag(probes::tags::kTool), nullptr);
  parent->set_active(true);
  EXPECT_EQ(engine::find_with_tag(probes::tags::kTool), child);
}

class DelayedCalls : public testing_support::TestWorld {};

TEST_F(DelayedCalls, WaitForGameTimeAndStopWhileTimeIsFrozen) {
  auto* r = engine::create_object()->add<Recorder>();
  engine::time().set_time_scale(0);
  r->invoke("ping", 0.4f);
  frames(120, 0.05f);  // six real seconds, no game time
  EXPECT_EQ(r->calls, 0);
  engine::time().set_time_scale(1);
  frames(7, 0.05f);  // 0.35 s
  EXPECT_EQ(r->calls, 0);
  // Nine frames of 0.05 s make 0.45 s, clearly past the due time, so rounding in the sum cannot
  // matter.
  frames(2, 0.05f);  // past 0.4 s
  EXPECT_EQ(r->calls, 1);
  frames(20, 0.05f);
  EXPECT_EQ(r->calls, 1);  // runs once
}

TEST_F(DelayedCalls, DroppedWhenTheObjectIsRemoved) {
  auto* r = engine::create_object()->add<Recorder>();
  r->invoke("ping", 0.1f);
  engine::destroy(&r->object());
  frames(10);
  // A call dropped with its object is not an error, unlike a message without a receiver.
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
  EXPECT_TRUE(engine::world().objects().empty());
}

TEST_F(DelayedCalls, UnknownMethodIsLogged) {
  auto* r = engine::create_object()->add<Recorder>();
  r->invoke("nope", 0.1f);
  // The error comes from invoke() itself, before any frame and before the delay is over.
  EXPECT_EQ(log.count(engine::log::Level::error, "Recorder.nope"), 1);
}

TEST_F(DelayedCalls, OneDueExactlyOnAFrameRunsInThatFrame) {
  auto* r = engine::create_object()->add<Recorder>();
  r->invoke("ping", 0.5f);
  // Binary floating point holds 0.25 and 0.5 exactly, so two frames add up to the due time without
  // rounding. A call due at the current time counts as due.
  frames(1, 0.25f);
  EXPECT_EQ(r->calls, 0);
  frames(1, 0.25f);  // game time 0.5
  EXPECT_EQ(r->calls, 1);
}

TEST_F(DelayedCalls, OneWhoseObjectWasRemovedEarlierInTheFrameIsDropped) {
  int heard = 0;
  auto* doomed = engine::create_object("doomed")->add<Scripted>();
  doomed->on_run = [&](Scripted&) { ++heard; };
  doomed->invoke("run", 0.5f);
  auto* killer = engine::create_object("killer")->add<Scripted>();
  killer->on_update = [&](Scripted&) {
    // Time is 0.25 in the first frame and 0.5 in the second, so the removal is asked once, in the
    // last frame run, while the doomed object still exists.
    if (engine::time().time() >= 0.5) engine::destroy(&doomed->object());
  };
  frames(2, 0.25f);  // the removal in the update of the frame the call is due
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(engine::world().find_object("doomed"), nullptr);
}

TEST_F(DelayedCalls, CallsScheduledWhileCallsRunWaitForTheNextPass) {
  auto* s = engine::create_object()->add<Scripted>();
  s->on_run = [](Scripted& self) {
    // The limit of 5 keeps a failure finite: if calls scheduled with no delay ran in the same
    // pass, the first frame would show 5 runs instead of hanging.
    if (self.runs < 5) self.invoke("run", 0);
  };
  s->invoke("run", 0);
  frames(1);
  EXPECT_EQ(s->runs, 1);
  frames(1);
  EXPECT_EQ(s->runs, 2);
}
