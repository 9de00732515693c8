#pragma once
// Included first in every source of the browser build (cmake/Web.cmake):
// C++20 pieces that this emscripten's standard library lacks, built on what
// it has, so the engine and the game compile unchanged. Each one is declared
// only where the library does not have it.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

// Floating-point from_chars: the plain decimal and scientific forms, no
// leading '+' or white space, as the standard's general format asks. Parsed
// with strtod on a bounded copy, so the text need not end in a zero byte.
namespace web_compat {
template <class T>
from_chars_result from_chars_real(const char* first, const char* last, T& value) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (p == last || *p == '+' || *p == ' ' || *p == '\t') return {first, errc::invalid_argument};
  std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  const std::ptrdiff_t used = end - text.c_str();
  if (used == 0) return {first, errc::invalid_argument};
  // strtod also reads hexadecimal floats, "inf" and "nan"; the general
  // format reads "inf" and "nan" too, and never "0x".
  if (text.find_first_of("xX") < static_cast<std::size_t>(used)) return {first, errc::invalid_argument};
  if (errno == ERANGE || (std::is_same_v<T, float> && (v > 3.402823466e38 || v < -3.402823466e38)))
    return {first + used, errc::result_out_of_range};
  value = static_cast<T>(v);
  return {first + used, errc()};
}
}  // namespace web_compat

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return web_compat::from_chars_real(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return web_compat::from_chars_real(first, last, value);
}

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

}  // namespace std
