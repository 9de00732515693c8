/*
 * Registers the recording methods under the names that messages and stored events call them by.
 */
#include "UiKit.h"

namespace uikit {

FARSHOT_REGISTER(Listener) {
  c.handler<&Self::take_int>("take_int");
  c.handler<&Self::take_float>("take_float");
  c.handler<&Self::take_bool>("take_bool");
  c.handler<&Self::take_string>("take_string");
  c.handler<&Self::take_object>("take_object");
}

// The methods are inherited from Listener, which does not register these names itself, so a plain
// Listener stays deaf to pointer messages.
FARSHOT_REGISTER(PointerProbe) {
  c.handler<&Self::on_pointer_down>("on_pointer_down");
  c.handler<&Self::on_pointer_up>("on_pointer_up");
  c.handler<&Self::on_pointer_click>("on_pointer_click");
  c.handler<&Self::on_begin_drag>("on_begin_drag");
  c.handler<&Self::on_drag>("on_drag");
  c.handler<&Self::on_end_drag>("on_end_drag");
}

}  // namespace uikit
