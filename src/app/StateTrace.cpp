/*
 * Folds the running world into one 64-bit hash frame by frame and prints it about once per second
 * of game time. frame() feeds the previous hash in as the start of the next, and write_line()
 * prints it without resetting it, so once two runs part, their later lines normally keep differing
 * too. With an empty path the stream stays closed, and frame() and level() do nothing.
 */
#include "app/StateTrace.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace app {
namespace {

// FNV-1a over raw bytes: floats are hashed by their bits, so a difference in
// the last place shows.
class Fnv {
 public:
  explicit Fnv(std::uint64_t start) : h_(start ^ 0xcbf29ce484222325ull) {}
  void add(const void* data, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
  }
  template <class T>
  void add(const T& v) {
    add(&v, sizeof v);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_;
};

std::uint64_t world_state(std::uint64_t start) {
  Fnv h(start);
  for (const auto& o : engine::world().objects()) {
    if (!o->active_in_hierarchy()) continue;
    h.add(o->name().data(), o->name().size());
    h.add(o->tag().id());
    const engine::Vec3 p = o->position();
    const engine::Quat q = o->rotation();
    // A plain array of floats has no padding, so hashing its bytes takes in nothing but these
    // seven values.
    const float values[] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
    h.add(values);
  }
  h.add(engine::random().draws());
  return h.value();
}

}  // namespace

StateTrace::StateTrace(const std::string& path) {
  if (path.empty()) return;
  out_.open(path);
  if (!out_) throw std::runtime_error("cannot write the trace " + path + ": " + std::strerror(errno));
}

StateTrace::~StateTrace() {
  if (out_.is_open() && frames_since_line_ > 0) write_line();
}

void StateTrace::frame() {
  if (!out_.is_open()) return;
  state_ = world_state(state_);
  ++frames_since_line_;
  if (engine::time().frame_time() >= next_line_at_) write_line();
}

void StateTrace::level(int number) {
  if (!out_.is_open()) return;
  if (frames_since_line_ > 0) write_line();
  out_ << "level " << number << '\n';
  next_line_at_ = std::floor(engine::time().frame_time()) + 1;
}

void StateTrace::write_line() {
  char line[160];
  std::snprintf(line, sizeof line, "frame %" PRId64 " time %.3f draws %" PRIu64 " objects %zu state %016" PRIx64 "\n",
                engine::time().frame_count(), engine::time().frame_time(), engine::random().draws(),
                engine::world().objects().size(), state_);
  out_ << line;
  out_.flush();
  frames_since_line_ = 0;
  // Counts from the whole second, not from this frame: a line written at 2.016 sets the next at 3,
  // so late frames do not add up to a drift.
  next_line_at_ = std::floor(engine::time().frame_time()) + 1;
}

}  // namespace app
