/*
 * Parses JSON text into a shared document and hands out small views into it. DataDocument::parse()
 * checks the text with JsonBounds before parsing, root() gives the first node, and at(), find()
 * and operator[] step down from there. A node holds a raw pointer into the parsed tree together
 * with a shared pointer to the document that owns it, so the tree lives as long as any node does.
 * The path grows with each step and is the place that fail() reports.
 */
#include "engine/base/DataNode.h"

#include "engine/base/detail/JsonBounds.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

using Json = nlohmann::json;

// json's move is noexcept, which the check does not take at its word.
struct DataDocument::Impl {  // NOLINT(bugprone-exception-escape)
  Json json;
};

namespace {
// Nodes keep their value as const void* so that the header needs no JSON type; the pointer must
// therefore always come from a Json value.
const Json& J(const void* p) { return *static_cast<const Json*>(p); }

// Turns the parser's byte offset into line and column for the message.
std::string line_and_column(std::string_view text, std::size_t byte) {
  std::size_t line = 1, col = 1;
  for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n')
      ++line, col = 1;
    else
      ++col;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// The parser's own words without its prefix or its idea of the place, e.g.
// "syntax error while parsing value - invalid literal; last read: 'tru'",
// with the bytes it quotes from the file made printable.
std::string reason_of(const Json::exception& e) {
  std::string what = e.what();
  // Cuts the bracketed exception name first, then for a parse error all up to the first colon and
  // space, which is the parser's own place. Text without these marks stays as it is.
  if (auto bracket = what.find("] "); what.starts_with("[json.exception.") && bracket != std::string::npos)
    what.erase(0, bracket + 2);
  if (what.starts_with("parse error")) {
    if (auto colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
  }
  return printable_bytes(what, 160);
}

// Escapes a key for a JSON pointer: "a/b" becomes "a~1b" and "a~b" becomes "a~0b". A bare slash
// would read as one more level of the path.
std::string escape_pointer(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}
}  // namespace

// The top value has an empty path and is shown as "/". at() and find() turn that back into an
// empty base, so a child reads "/a" and not "//a".
DataNode::DataNode(const void* value, std::shared_ptr<const DataDocument> doc, std::string path)
    : value_(value), doc_(std::move(doc)), path_(path.empty() ? "/" : std::move(path)) {}

bool DataNode::is_null() const { return J(value_).is_null(); }
bool DataNode::is_bool() const { return J(value_).is_boolean(); }
bool DataNode::is_number() const { return J(value_).is_number(); }
bool DataNode::is_integer() const {
  const Json& j = J(value_);
  if (j.is_number_integer()) return true;
  if (j.is_number_float()) {
    double d = j.get<double>();
    // A float with no fraction, such as 3.0 or 1e3, passes as a whole number too.
    return std::floor(d) == d;
  }
  return false;
}
bool DataNode::is_string() const { return J(value_).is_string(); }
bool DataNode::is_array() const { return J(value_).is_array(); }
bool DataNode::is_object() const { return J(value_).is_object(); }

std::string DataNode::describe() const {
  const Json& j = J(value_);
  if (j.is_null()) return "null";
  if (j.is_boolean()) return j.get<bool>() ? "true" : "false";
  if (j.is_number()) return "the number " + j.dump();
  // dump() writes the value as JSON, so the string appears in quotes with its control characters
  // escaped.
  if (j.is_string()) return "the string " + j.dump();
  if (j.is_array()) return "a list";
  return "an object";
}

const std::string& DataNode::file() const { return doc_->file(); }

void DataNode::fail(const std::string& expected) const { throw DataError(file(), path_, expected); }

void DataNode::expect(const std::string& what) const { fail("expected " + what + ", found " + describe()); }

bool DataNode::as_bool() const {
  if (!is_bool()) expect("true or false");
  return J(value_).get<bool>();
}

int DataNode::as_int() const {
  if (!is_integer()) expect("a whole number");
  // A double holds every 32-bit integer exactly, so one range test serves integers and floats
  // alike; it must come before the cast, which is undefined for a value such as 1e10.
  double d = J(value_).get<double>();
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
    expect("a whole number that fits in 32 bits");
  return static_cast<int>(d);
}

double DataNode::as_double() const {
  if (!is_number()) expect("a number");
  return J(value_).get<double>();
}

std::string DataNode::as_string() const {
  if (!is_string()) expect("a string");
  return J(value_).get<std::string>();
}

// Other kinds of value give 0 instead of failing, so a loop up to size() simply does nothing for
// them.
std::size_t DataNode::size() const {
  const Json& j = J(value_);
  return j.is_array() || j.is_object() ? j.size() : 0;
}

DataNode DataNode::at(std::size_t index) const {
  if (!is_array()) expect("a list");
  const Json& j = J(value_);
  // Index 2 in a list of two reports "expected at least 3 entries" at the place of the list
  // itself.
  if (index >= j.size()) fail("expected at least " + std::to_string(index + 1) + " entries");
  std::string base = path_ == "/" ? "" : path_;
  return DataNode(&j[index], doc_, base + "/" + std::to_string(index));
}

bool DataNode::has(std::string_view key) const {
  const Json& j = J(value_);
  return j.is_object() && j.find(key) != j.end();
}

// A missing member and a value that is not an object both give nullopt; a member that holds null
// is found and returned as a node.
std::optional<DataNode> DataNode::find(std::string_view key) const {
  const Json& j = J(value_);
  if (!j.is_object()) return std::nullopt;
  auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  std::string base = path_ == "/" ? "" : path_;
  return DataNode(&*it, doc_, base + "/" + escape_pointer(key));
}

DataNode DataNode::operator[](std::string_view key) const {
  if (!is_object()) expect("an object");
  auto n = find(key);
  // The error names the place of the object, since the missing member has none. fail() does not
  // return, so n holds a node below.
  if (!n) fail("expected a member \"" + std::string(key) + "\"");
  return *n;
}

std::vector<std::string> DataNode::keys() const {
  std::vector<std::string> out;
  const Json& j = J(value_);
  if (!j.is_object()) return out;
  // The library's default object type sorts its keys, so they come in that order and not in the
  // file's.
  for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
  return out;
}

DataDocument::~DataDocument() = default;

std::shared_ptr<DataDocument> DataDocument::parse(std::string file_name, std::string_view text) {
  // The constructor is private, which rules out make_shared; a shared_ptr has to own the document
  // because root() calls shared_from_this().
  std::shared_ptr<DataDocument> doc(new DataDocument());
  doc->file_ = std::move(file_name);
  doc->impl_ = std::make_unique<Impl>();
  JsonBounds::check(doc->file_, text);
  try {
    doc->impl_->json = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& e) {
    throw DataError(doc->file_, line_and_column(text, e.byte), "expected valid JSON (" + reason_of(e) + ")");
  } catch (const Json::exception& e) {
    throw DataError(doc->file_, "", "expected valid JSON (" + reason_of(e) + ")");
  }
  return doc;
}

std::shared_ptr<DataDocument> DataDocument::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(path, "", "expected a readable file");
  std::ostringstream ss;
  ss << in.rdbuf();
  return parse(path, ss.str());
}

// Nodes of the old document are not affected, and that document is freed once the last of them is
// gone. The path is kept, so a member b of a detached /a still reports /a/b.
DataNode DataNode::detached() const {
  std::shared_ptr<DataDocument> doc(new DataDocument());
  doc->file_ = file();
  doc->impl_ = std::make_unique<DataDocument::Impl>();
  doc->impl_->json = J(value_);
  return DataNode(&doc->impl_->json, doc, path_);
}

DataNode DataDocument::root() const { return DataNode(&impl_->json, shared_from_this(), ""); }

}  // namespace engine
