#include "engine/scene/FieldText.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace engine::field_text {

std::string number(double v) {
  if (std::abs(v) < 1e-9) v = 0;  // no "-0"
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

std::string numbers(const float* v, int count) {
  std::vector<std::string> parts;
  for (int i = 0; i < count; ++i) parts.push_back(number(v[i]));
  return "[" + joined(parts) + "]";
}

std::string tag(Tag t) {
  std::ostringstream out;
  out << t;
  return quoted(out.str());
}

// Euler degrees as data writes them: each in -180..180, rounded to what a
// file would say.
std::string rotation(const Quat& q) {
  Vec3 e = euler_angles(q);
  for (int i = 0; i < 3; ++i) {
    if (e[i] > 180.f) e[i] -= 360.f;
    e[i] = std::round(e[i] * 1000.f) / 1000.f;
  }
  return numbers(&e.x, 3);
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
  return out;
}

}  // namespace engine::field_text
