/*
 * Checks access to a component's registered fields and handlers by name. The target component
 * registers its members under string names; the tests then write, read and call through those
 * names and compare with the members themselves. A request that cannot be met is reported by a
 * false or empty result.
 */
#include <gtest/gtest.h>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldAccess.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

namespace field_access {
class FieldTarget : public engine::Component {
  FARSHOT_COMPONENT(FieldTarget, engine::Component)
 public:
  bool flag = false;
  int count = 0;
  float speed = 1;
  engine::Vec3 point{0.f};
  std::vector<int> list;
  int calls = 0;
  // Adds up its arguments, so a second delivery would show as 4 where the test expects 2.
  void poke(int n) { calls += n; }
};
FARSHOT_REGISTER(FieldTarget) {
  c.field<&Self::flag>("flag");
  c.field<&Self::count>("count");
  c.field<&Self::speed>("speed");
  c.field<&Self::point>("point");
  // Registered like the others, so the refusals for "list" below come from its type and not from
  // an unknown name.
  c.field<&Self::list>("list");
  c.handler<&Self::poke>("poke");
}
}  // namespace field_access

class FieldAccess : public testing_support::TestWorld {};

TEST_F(FieldAccess, ReadsAndWritesPlainFieldsWithMessageConversions) {
  auto* t = engine::create_object("t")->add<field_access::FieldTarget>();
  EXPECT_TRUE(engine::set_field(*t, "flag", true));
  EXPECT_TRUE(engine::set_field(*t, "count", 7.9f));  // truncated like a message argument
  EXPECT_TRUE(engine::set_field(*t, "point", engine::Vec3(1, 2, 3)));
  EXPECT_TRUE(t->flag);
  EXPECT_EQ(t->count, 7);
  EXPECT_EQ(t->point, engine::Vec3(1, 2, 3));
  EXPECT_EQ(engine::get_field(*t, "count")->as_int(), 7);
  EXPECT_FLOAT_EQ(engine::get_field(*t, "speed")->as_float(), 1.f);

  // Conversion has limits: a float is accepted for an int field, but an int is not accepted for a
  // bool.
  EXPECT_FALSE(engine::set_field(*t, "flag", 1));     // wrong kind
  EXPECT_FALSE(engine::set_field(*t, "missing", 1));  // no such field
  EXPECT_FALSE(engine::set_field(*t, "list", 1));     // not a plain field
  EXPECT_FALSE(engine::get_field(*t, "list").has_value());
  EXPECT_FALSE(engine::get_field(*t, "missing").has_value());
}

TEST_F(FieldAccess, CallsOneComponentsHandler) {
  auto* o = engine::create_object("t");
  auto* a = o->add<field_access::FieldTarget>();
  // A second component of the same type on the same object shows whether the call reaches more
  // than its target.
  auto* b = o->add<field_access::FieldTarget>();
  EXPECT_TRUE(engine::call_handler(*a, "poke", 2));
  EXPECT_EQ(a->calls, 2);
  EXPECT_EQ(b->calls, 0);  // unlike a named message to the object
  EXPECT_FALSE(engine::call_handler(*a, "nothing"));
}
