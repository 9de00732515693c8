/*
 * Turns a language file into checked Contents. Decoding a field checks only the name and that the
 * file exists; read loads the bytes and hands them to parse, where a Reader walks the XML once and
 * throws at the first fault. Offsets reported by pugixml become line and column through place_of,
 * so the text given to the parser and the text searched for the place must be the same bytes.
 */
#include "menus/LanguageFile.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/base/Assets.h"
#include "engine/base/DataError.h"

namespace game {

namespace {

// "line L, column C" of a byte offset (both counted from 1).
std::string place_of(std::string_view text, std::ptrdiff_t offset) {
  // A negative offset means the place is unknown, and the error then carries none.
  if (offset < 0) return "";
  const std::size_t end = std::min<std::size_t>(static_cast<std::size_t>(offset), text.size());
  std::size_t line = 1, line_start = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  return "line " + std::to_string(line) + ", column " + std::to_string(end - line_start + 1);
}

// Digits only: from_chars alone would take "-1". An empty text, which is also what a missing
// attribute yields, fails, and so does a number too large for int.
bool parse_decimal(std::string_view s, int& out) {
  if (s.empty()) return false;
  for (char ch : s)
    if (ch < '0' || ch > '9') return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Where an element starts: pugixml points at its name, one past the '<'.
std::ptrdiff_t start_of(const pugi::xml_node& e) { return e.offset_debug() > 0 ? e.offset_debug() - 1 : 0; }

// Holds only a reference to the file name and a view of the text, so both must outlive it; parse
// builds it and reads within one statement.
class Reader {
 public:
  Reader(const std::string& file, std::string_view xml) : file_(file), xml_(xml) {}

  LanguageFile::Contents read() {
    pugi::xml_document doc;
    // load_buffer works on its own copy and leaves xml_ as it was for place_of. Naming UTF-8 keeps
    // pugixml from guessing an encoding and converting, which would shift the offsets.
    pugi::xml_parse_result r = doc.load_buffer(xml_.data(), xml_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) fail(r.offset, std::string("expected well-formed XML (") + r.description() + ")");
    pugi::xml_node root = doc.document_element();
    if (!root) fail(0, "expected a root element named \"Language\"");
    if (std::string_view(root.name()) != "Language")
      fail(start_of(root),
           "expected the root element to be named \"Language\", found \"" + std::string(root.name()) + "\"");
    LanguageFile::Contents c;
    if (!parse_decimal(root.attribute("ID").value(), c.id))
      fail(start_of(root), "expected an attribute ID with the language number in decimal");
    pugi::xml_attribute lang = root.attribute("LANG");
    if (!lang) fail(start_of(root), "expected an attribute LANG with the language's name");
    c.lang = lang.value();
    read_entries(root, c);
    return c;
  }

 private:
  void read_entries(const pugi::xml_node& root, LanguageFile::Contents& c) {
    std::unordered_map<std::string, std::ptrdiff_t> seen;
    for (pugi::xml_node e : root.children()) {
      // Loose text between the entries is skipped, not reported.
      if (e.type() != pugi::node_element) continue;
      pugi::xml_attribute key = e.attribute("key");
      if (!key || !*key.value())
        fail(start_of(e), "expected a non-empty attribute key on <" + std::string(e.name()) + ">");
      // emplace keeps the first entry when the key repeats, so the error can name both places.
      auto [it, added] = seen.emplace(key.value(), start_of(e));
      if (!added)
        fail(start_of(e), "expected each key once; \"" + it->first + "\" is already at " + place_of(xml_, it->second));
      // An element without text gives an empty string and is still an entry.
      c.entries.push_back({key.value(), e.text().get()});
    }
  }

  [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& expected) const {
    throw engine::DataError(file_, place_of(xml_, offset), expected);
  }

  const std::string& file_;
  std::string_view xml_;
};

}  // namespace

std::string LanguageFile::path() const { return engine::assets::path("languages/" + name_ + ".xml").string(); }

bool LanguageFile::valid_name(std::string_view name) {
  if (name.empty()) return false;
  for (char ch : name) {
    const bool ok =
        (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
    if (!ok) return false;
  }
  return true;
}

LanguageFile::Contents LanguageFile::read() const {
  const std::string file = path();
  std::ifstream in(file, std::ios::binary);
  // The name is tested here too because the constructor takes any string and a default
  // LanguageFile has an empty one.
  if (!valid_name(name_) || !in) throw engine::DataError(file, "", "expected a readable language file");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(file, text.str());
}

LanguageFile::Contents LanguageFile::parse(const std::string& file_name, std::string_view xml) {
  return Reader(file_name, xml).read();
}

}  // namespace game

namespace engine {

void FieldCodec<game::LanguageFile>::decode(const DataNode& n, game::LanguageFile& v, DecodeContext&) {
  const std::string name = n.as_string();
  if (!game::LanguageFile::valid_name(name))
    n.fail("expected a language file name of letters, digits, '_' and '-', found \"" + name + "\"");
  v = game::LanguageFile(name);
  // A missing file fails while the data is decoded; faults inside the file show only when read is
  // called.
  if (!std::filesystem::is_regular_file(v.path())) n.fail("expected the language file " + v.path());
}

}  // namespace engine
