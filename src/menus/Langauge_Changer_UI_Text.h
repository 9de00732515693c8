#pragma once
// Translates the text label on its object whenever it is enabled. The
// label's first text is the key, kept in `temp`, so a label enabled again is
// looked up by its key, never by its translation. Without a manager the label
// keeps its text.
#include <string>

#include "engine/scene/ClassBuilder.h"

namespace game {

class Langauge_Changer_UI_Text : public engine::Component {
  FARSHOT_COMPONENT(Langauge_Changer_UI_Text, engine::Component)
 public:
  std::string temp;
  bool save_orignal_word = false;

  void on_enable() override;
  // Shows the translation of `temp` (the manager calls it after a change of language).
  void translate();
};

}  // namespace game
