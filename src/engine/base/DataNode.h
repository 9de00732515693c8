#pragma once
// A read-only view of one value of a parsed JSON data file that knows where it
// is (file and JSON pointer), so every type error names its place. Keeps the
// JSON library out of the headers that components include.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DataError.h"

namespace engine {

class DataDocument;

class DataNode {
 public:
  DataNode(const void* value, std::shared_ptr<const DataDocument> doc, std::string path);

  bool is_null() const;
  bool is_bool() const;
  bool is_number() const;
  bool is_integer() const;
  bool is_string() const;
  bool is_array() const;
  bool is_object() const;
  // What this value is, for error texts: "a string", "a list", ...
  std::string describe() const;

  bool as_bool() const;
  int as_int() const;
  double as_double() const;
  float as_float() const { return static_cast<float>(as_double()); }
  std::string as_string() const;

  std::size_t size() const;  // list or object
  DataNode at(std::size_t index) const;
  bool has(std::string_view key) const;
  std::optional<DataNode> find(std::string_view key) const;
  DataNode operator[](std::string_view key) const;  // required member
  std::vector<std::string> keys() const;

  const std::string& path() const { return path_; }
  const std::string& file() const;
  [[noreturn]] void fail(const std::string& expected) const;
  // "expected <what>, found <describe()>"
  [[noreturn]] void expect(const std::string& what) const;
  // A copy of this value in a document of its own, with the same file and
  // place for error texts: what is kept of a large file lets the file go.
  DataNode detached() const;

 private:
  const void* value_;
  std::shared_ptr<const DataDocument> doc_;
  std::string path_;
};

// A parsed data file. Parse errors come back as DataError with line and column.
class DataDocument : public std::enable_shared_from_this<DataDocument> {
 public:
  static std::shared_ptr<DataDocument> parse(std::string file_name, std::string_view text);
  static std::shared_ptr<DataDocument> load(const std::string& path);
  ~DataDocument();

  DataNode root() const;
  const std::string& file() const { return file_; }

 private:
  friend class DataNode;
  DataDocument() = default;
  struct Impl;
  std::string file_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
