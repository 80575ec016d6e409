// The process-wide choice of backend.
#include "gui/backend/Backend.h"

#include <stdexcept>

namespace gui {
namespace {
Backend* active = nullptr;
}

void UseBackend(Backend& backend) { active = &backend; }

Backend* ChosenBackend() { return active; }

void UseNoBackend() { active = nullptr; }

Backend& ActiveBackend() {
  if (!active) throw std::logic_error("No backend chosen: call gui::UseBackend first");
  return *active;
}

}  // namespace gui
