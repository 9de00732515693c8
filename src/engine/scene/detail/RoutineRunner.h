#pragma once
// Keeps the routines that components started and resumes them when their
// wait is over. A routine ends when its owner's object is removed or
// deactivated; its frame is freed only while it is not running.
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class RoutineRunner {
 public:
  ~RoutineRunner();
  std::uint64_t start(Component& owner, Routine routine);
  void stop(std::uint64_t id);
  void stop_all(const Component& owner);
  void stop_all(const Object& object);  // every component of it
  // Resumes every routine whose wait is over.
  void run_due();
  std::size_t running() const;
  // Frees the frames of stopped routines unless routines are running.
  void collect();
  void clear();

 private:
  struct Entry {
    std::uint64_t id;
    Ref<Component> owner;
    Routine::Handle handle;
    bool stopped = false;
    bool active = false;  // inside resume() right now
  };
  bool ready(const Entry& e) const;
  void resume(std::size_t index);
  void sweep();

  std::vector<Entry> entries_;
  std::uint64_t next_id_ = 1;
  int depth_ = 0;
};

}  // namespace engine
