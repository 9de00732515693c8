#pragma once
// Interned method names: named messages, delayed calls and bindings look
// handlers up by a small id instead of comparing strings.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Name {
 public:
  Name() = default;
  Name(std::string_view text);  // interns on first use
  Name(const char* text) : Name(std::string_view(text)) {}
  Name(const std::string& text) : Name(std::string_view(text)) {}

  std::uint32_t id() const { return id_; }
  const std::string& str() const;
  bool empty() const { return id_ == 0; }
  bool operator==(const Name&) const = default;
  static std::uint32_t count();

 private:
  std::uint32_t id_ = 0;
};

}  // namespace engine
