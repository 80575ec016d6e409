// The main window's stored settings: its own, and those of every control and component in it.
#pragma once

#include "core/StoredForm.h"

const core::StoredComponent& StoredForm1();
