#pragma once
// The languages the user's system asks for, most wanted first, as lower-case
// two- or three-letter codes ("fr", "de"). Read from the POSIX locale
// variables: LANGUAGE (a ':' list) when a locale is set, then LC_ALL,
// LC_MESSAGES and LANG. "C" and "POSIX" name no language.
#include <functional>
#include <string>
#include <vector>

namespace engine::system_language {

using Getenv = std::function<const char*(const char* name)>;

std::vector<std::string> preferred();
// The same from another environment (tests).
std::vector<std::string> preferred(const Getenv& getenv);

}  // namespace engine::system_language
