// The scoped choice of system, and the count of the components bound to it.
#include "system/System.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace sys {
namespace {

ChosenSystem* chosen = nullptr;

ChosenSystem& Chosen() {
  if (!chosen) throw std::logic_error("no system chosen");
  return *chosen;
}

[[noreturn]] void Stop(const char* why) {
  std::fprintf(stderr, "The system choice ended %s.\n", why);
  std::abort();
}

}  // namespace

ChosenSystem::ChosenSystem(ISystem& system) : system_(system), previous_(chosen) { chosen = this; }

ChosenSystem::~ChosenSystem() {
  if (bound_ != 0) Stop("while a component made under it lives");
  if (chosen != this) Stop("before a choice made after it");
  chosen = previous_;
}

BoundSystem::BoundSystem() : choice_(Chosen()) { ++choice_.bound_; }

BoundSystem::~BoundSystem() { --choice_.bound_; }

}  // namespace sys
