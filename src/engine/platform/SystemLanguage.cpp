#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine::system_language {
namespace {

// "pt_BR.UTF-8@euro" -> "pt"; empty for "C", "POSIX" and anything else.
std::string language_of(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_.@-");
  std::string_view code = locale.substr(0, end);
  if (code.size() < 2 || code.size() > 3) return {};
  std::string out;
  for (char c : code) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return {};
    out += c;
  }
  return out;
}

void add(std::vector<std::string>& out, std::string_view locale) {
  const std::string code = language_of(locale);
  if (!code.empty() && std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
}

}  // namespace

std::vector<std::string> preferred(const Getenv& getenv) {
  auto value = [&](const char* name) -> std::string_view {
    const char* v = getenv(name);
    return v ? v : "";
  };
  // The first of these that is set is the locale in force.
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (!value(name).empty()) {
      locale = value(name);
      break;
    }
  std::vector<std::string> out;
  // GNU gettext reads LANGUAGE only when a real locale is set.
  if (!language_of(locale).empty()) {
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      add(out, list.substr(0, colon));
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  add(out, locale);
  return out;
}

std::vector<std::string> preferred() {
  return preferred([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace engine::system_language
