// Reading data files: every refusal names the file, the place in it (a JSON
// pointer, or line and column for broken JSON) and what was expected.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DataNode.h"

using engine::DataDocument;
using engine::DataNode;

namespace {
// Hands back the message of the DataError that the read throws. An exception of another type
// passes through and fails the test. A read that throws nothing gives "no error", which contains
// none of the wanted texts, so a missing refusal shows up as a mismatch.
std::string refusal(const std::function<void()>& read) {
  try {
    read();
  } catch (const engine::DataError& e) {
    return e.what();
  }
  return "no error";
}
}  // namespace

TEST(DataNode, ValuesArePlacedByTheirJsonPointer) {
  auto doc = DataDocument::parse("level.json", R"({
    // comments are allowed
    "waves": [{"count": 3, "delay": 1.5}, {"count": 4.0}],
    "a/b": {"~x": true}
  })");
  const DataNode root = doc->root();
  const DataNode second = root["waves"].at(1);
  EXPECT_EQ(second.path(), "/waves/1");
  EXPECT_EQ(second["count"].as_int(), 4);  // a whole number written as 4.0
  EXPECT_FLOAT_EQ(root["waves"].at(0)["delay"].as_float(), 1.5f);
  // A JSON pointer writes a slash inside a key as ~1 and a tilde as ~0, so the key "a/b" cannot be
  // mistaken for two levels.
  EXPECT_EQ(root["a/b"]["~x"].path(), "/a~1b/~0x");
  EXPECT_TRUE(root["a/b"]["~x"].as_bool());
  // A missing member is no error for find, while the subscript refuses it, as the "speed" case
  // below shows.
  EXPECT_FALSE(root.find("missing"));
  EXPECT_EQ(root.size(), 2u);
}

TEST(DataNode, RefusalsNameTheFileThePlaceAndWhatWasExpected) {
  // 3e9 is a whole number but above 2147483647, so it meets the range refusal and not the one that
  // 2.5 meets.
  auto doc = DataDocument::parse("level.json", R"({"n": 2.5, "big": 3e9, "s": "x", "list": [1]})");
  const DataNode root = doc->root();
  struct Case {
    std::function<void()> read;
    const char* want;
  } cases[] = {
      {[&] { root["n"].as_int(); }, "level.json: at /n: expected a whole number, found the number 2.5"},
      {[&] { root["big"].as_int(); }, "at /big: expected a whole number that fits in 32 bits"},
      {[&] { root["s"].as_double(); }, "at /s: expected a number, found the string \"x\""},
      {[&] { root["n"].as_string(); }, "at /n: expected a string"},
      {[&] { root["list"].at(1); }, "at /list: expected at least 2 entries"},
      {[&] { root["speed"]; }, "at /: expected a member \"speed\""},
      {[&] { root["s"]["x"]; }, "at /s: expected an object, found the string \"x\""},
      {[&] { DataDocument::parse("broken.json", "{\n  \"a\": 1,\n  \"b\": ]\n}"); },
       "broken.json: at line 3, column 8: expected valid JSON"},
  };
  for (const Case& c : cases) {
    const std::string got = refusal(c.read);
    EXPECT_NE(got.find(c.want), std::string::npos) << "got: " << got << "\nwant: " << c.want;
  }
}

TEST(DataNode, ADetachedValueOutlivesItsDocumentAndKeepsItsPlace) {
  std::weak_ptr<DataDocument> gone;
  std::optional<DataNode> kept;
  {
    // doc is the only lasting owner, so leaving this block frees the document unless the detached
    // value holds on to it.
    auto doc = DataDocument::parse("scene.json", R"({"objects": [], "settings": {"render": {"fog": "thick"}}})");
    gone = doc;
    kept = doc->root()["settings"].detached();
  }
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(kept->keys(), std::vector<std::string>{"render"});
  // The place still counts from the root of the old document: it starts with /settings, although
  // kept begins below that member.
  const std::string got = refusal([&] { (*kept)["render"]["fog"].as_double(); });
  EXPECT_NE(got.find("scene.json: at /settings/render/fog: expected a number"), std::string::npos) << got;
}
