#pragma once
// One language's texts: assets/languages/<name>.xml, named in data without
// the folder and the extension. Only names of letters, digits, '_' and '-'
// are accepted, so a scene cannot point outside the languages folder.
//
// The file's root element is <Language ID="number" LANG="name">; every child
// element, whatever its name, carries key="..." and has the text as its
// content. Each fault is a DataError naming the file, the line and column,
// and what was expected.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace game {

class LanguageFile {
 public:
  struct Entry {
    std::string key;
    std::string text;
  };
  struct Contents {
    int id = 0;
    std::string lang;
    std::vector<Entry> entries;  // in file order, keys unique
  };

  LanguageFile() = default;
  explicit LanguageFile(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  std::string path() const;
  explicit operator bool() const { return !name_.empty(); }

  static bool valid_name(std::string_view name);
  // Reads and checks the file.
  Contents read() const;
  // Checks a document; file_name is only for the errors.
  static Contents parse(const std::string& file_name, std::string_view xml);

 private:
  std::string name_;
};

}  // namespace game

namespace engine {

// A language file's name; the file must exist.
template <>
struct FieldCodec<game::LanguageFile> : NoRemap<game::LanguageFile> {
  static const char* type_name() { return "language file"; }
  static void decode(const DataNode& n, game::LanguageFile& v, DecodeContext&);
};

}  // namespace engine
