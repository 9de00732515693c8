#include <gtest/gtest.h>

#include <sstream>

#include "app/ClassDump.h"
#include "engine/scene/ClassBuilder.h"

namespace class_dump {

enum class Mood { calm, alarmed };

}  // namespace class_dump

template <>
struct engine::EnumNames<class_dump::Mood> {
  static constexpr const char* names[] = {"calm", "alarmed"};
};

namespace class_dump {

class DumpedBase : public engine::Component {
  FARSHOT_COMPONENT(DumpedBase, engine::Component)
 public:
  virtual void react() = 0;
  float speed = 15;
  std::string label = "a \"quoted\" name";
};
FARSHOT_REGISTER(DumpedBase) {
  c.field<&Self::speed>("speed");
  c.field<&Self::label>("label");
}

class DumpedProbe : public DumpedBase {
  FARSHOT_COMPONENT(DumpedProbe, DumpedBase)
 public:
  DumpedProbe() { speed = 4; }
  void react() override {}
  void hit(int) {}
  engine::Quat facing = engine::euler(0, -90, 0);
  Mood mood = Mood::alarmed;
  std::vector<float> steps{0.5f, 2};
  engine::Ref<engine::Object> target;
  int pieces = 3;
};
FARSHOT_REGISTER(DumpedProbe) {
  c.field<&Self::facing>("facing");
  c.field<&Self::mood>("mood");
  c.field<&Self::steps>("steps");
  c.field<&Self::target>("target");
  c.field<&Self::pieces>("pieces", "1..6");
  c.handler<&Self::react>("react");
  c.handler<&Self::hit>("hit");
}

std::string dump() {
  std::ostringstream out;
  app::dump_classes(out);
  return out.str();
}

// What a class reference reader relies on: defaults as data would write them
// (a negative yaw stays negative, enums by name, strings escaped), full
// types, limits, an abstract base's fields given with the defaults of the
// class that is made, and handlers with their parameters.
TEST(ClassDump, ListsFieldsDefaultsAndHandlersAsDataWritesThem) {
  const std::string text = dump();
  const char* expected[] = {
      R"j({"name": "facing", "type": "rotation", "default": "[0, -90, 0]", "limit": ""})j",
      R"j({"name": "mood", "type": "enum (calm, alarmed)", "default": "\"alarmed\"", "limit": ""})j",
      R"j({"name": "steps", "type": "list of float", "default": "[0.5, 2]", "limit": ""})j",
      R"j({"name": "target", "type": "object", "default": "null", "limit": ""})j",
      R"j({"name": "pieces", "type": "int", "default": "3", "limit": "1..6"})j",
      R"j("inherited_defaults": {"speed": "4", "label": "\"a \\\"quoted\\\" name\""})j",
      R"j("handlers": [{"name": "react", "parameter": "none"}, {"name": "hit", "parameter": "int"}])j",
      R"j({"name": "speed", "type": "float", "default": "", "limit": ""})j",  // the base is never made
      R"j("name": "DumpedBase",
    "base": "Component",
    "source": "tests/app/ClassDumpTest.cpp",
    "creatable": false)j",
  };
  for (const char* e : expected) EXPECT_NE(text.find(e), std::string::npos) << e;
}

}  // namespace class_dump
