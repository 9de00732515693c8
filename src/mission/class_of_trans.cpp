/*
 * Turns a level's point references into plain pointers, leaving out the missing ones. Later points
 * move up: if the second of four is gone, the old third is at index 1.
 */
#include "mission/class_of_trans.h"

namespace game {

FARSHOT_REGISTER(class_of_trans) { c.field<&Self::trasn>("trasn"); }

std::vector<engine::Object*> class_of_trans::points() const {
  std::vector<engine::Object*> out;
  for (auto& p : trasn)
    if (p) out.push_back(p.get());
  return out;
}

std::vector<engine::Object*> class_of_trans::entry(const std::vector<engine::Ref<class_of_trans>>& lists, int i) {
  // A negative id, one past the end and an empty slot all give an empty list.
  if (i < 0 || i >= static_cast<int>(lists.size()) || !lists[i]) return {};
  return lists[i]->points();
}

}  // namespace game
