#pragma once
// Included first in every source of the browser build (cmake/Web.cmake):
// C++20 pieces that this emscripten's standard library lacks, built on what
// it has, so the engine and the game compile unchanged.
#include <charconv>
#include <type_traits>

#include "engine/platform/web/FromCharsReal.h"

namespace std {

// Floating-point from_chars (FromCharsReal.h).
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return engine::web_compat::from_chars_real(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return engine::web_compat::from_chars_real(first, last, value);
}

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

}  // namespace std
