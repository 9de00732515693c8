#pragma once
// Floating-point from_chars for a standard library that has none (the
// browser build's, see StdCompat.h): the general format of the standard,
// parsed with strtod on a bounded copy, so the text need not end in a zero
// byte. Desktop tests compare it with the real std::from_chars.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace engine::web_compat {

template <class T>
std::from_chars_result from_chars_real(const char* first, const char* last, T& value) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  // No leading '+' or white space (strtod would take both).
  if (p == last ||
      !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N'))
    return {first, std::errc::invalid_argument};
  const std::string text(first, last);
  // The general format has no hexadecimal form: "0x1p3" reads as 0, up to the 'x'.
  const std::size_t x = text.find_first_of("xX");
  const std::string digits = x == std::string::npos ? text : text.substr(0, x);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(digits.c_str(), &end);
  const std::ptrdiff_t used = end - digits.c_str();
  if (used == 0) return {first, std::errc::invalid_argument};
  const bool too_big = std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max());
  if ((errno == ERANGE && v != 0) || too_big) return {first + used, std::errc::result_out_of_range};
  value = static_cast<T>(v);
  return {first + used, std::errc()};
}

}  // namespace engine::web_compat
