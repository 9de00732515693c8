/*
 * Turns field values into the text a data file would hold. Vectors and rotations become bracketed
 * lists built from the number formatter, and tags and enum names go through the string overload
 * for quotes and escapes.
 */
#include "engine/scene/FieldText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace engine::field_text {
namespace {

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
  return out;
}

std::string numbers(const float* v, int count) {
  std::vector<std::string> parts;
  parts.reserve(static_cast<std::size_t>(std::max(count, 0)));
  // Reads consecutive floats from the first member's address, so x, y, z and w must lie side by
  // side.
  for (int i = 0; i < count; ++i) parts.push_back(of(v[i]));
  return list(parts);
}

}  // namespace

std::string of(bool v) { return v ? "true" : "false"; }
std::string of(int v) { return std::to_string(v); }
std::string of(float v) { return of(static_cast<double>(v)); }

std::string of(double v) {
  if (std::abs(v) < 1e-9) v = 0;  // no "-0"
  char text[32];
  // Six significant digits hide float noise: 0.1f widens to about 0.100000001 and prints as 0.1.
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

std::string of(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string of(Tag t) {
  std::ostringstream out;
  out << t;
  return of(out.str());
}

std::string of(const Vec2& v) { return numbers(&v.x, 2); }
std::string of(const Vec3& v) { return numbers(&v.x, 3); }
std::string of(const Vec4& v) { return numbers(&v.x, 4); }

// As data writes it: each angle in -180..180, rounded to what a file would say.
std::string of(const Quat& q) {
  Vec3 e = euler_angles(q);
  for (int i = 0; i < 3; ++i) {
    // 270 becomes -90, while 180 stays.
    if (e[i] > 180.f) e[i] -= 360.f;
    e[i] = std::round(e[i] * 1000.f) / 1000.f;
  }
  return of(e);
}

std::string enum_value(int v, const char* const* names, std::size_t count) {
  // A value outside the names is written as its number. The std::string wrapper matters: a bare
  // const char* would pick the bool overload and print "true".
  return v >= 0 && static_cast<std::size_t>(v) < count ? of(std::string(names[v])) : of(v);
}

std::string enum_type(const char* const* names, std::size_t count) {
  return "enum (" + joined(std::vector<std::string>(names, names + count)) + ")";
}

std::string list(const std::vector<std::string>& items) { return "[" + joined(items) + "]"; }

}  // namespace engine::field_text
