/*
 * Registers the fields, handlers and routines of the probe components under the texts that scene
 * data, messages and starts by name use. A member left out here can still be reached directly from
 * C++.
 */
#include "Probes.h"

namespace probes {

// Null outside a journal test, which turns note() into a no-op.
std::vector<std::string>* Recorder::journal = nullptr;

FARSHOT_REGISTER(Recorder) {
  c.field<&Self::label>("label");
  c.handler<&Self::damage_is>("damage_is");
  c.handler<&Self::take_int>("take_int");
  c.handler<&Self::ping>("ping");
}

FARSHOT_REGISTER(Scripted) { c.handler<&Self::run>("run"); }

FARSHOT_REGISTER(Linker) {
  c.field<&Self::target>("target");
  c.field<&Self::recorder>("recorder");
  c.field<&Self::spawn>("spawn");
  c.field<&Self::numbers>("numbers");
  c.field<&Self::points>("points");
  c.field<&Self::offset>("offset");
  c.field<&Self::text>("text");
  c.field<&Self::flag>("flag");
}

FARSHOT_REGISTER(Waiter) {
  c.field<&Self::steps>("steps");
  c.routine<&Self::count_seconds>("count_seconds");
}

}  // namespace probes
