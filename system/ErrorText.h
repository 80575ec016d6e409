// The system's texts for its error codes, for the messages that tell the user why a call failed.
#pragma once

#include <cstdint>
#include <string>

#include "system/Kernel.h"

namespace sys {

// The system's text for an error code, without its line end: "Access is denied."
std::string SystemErrorText(IKernel& kernel, std::uint32_t code);
// The text of the last error, asked of the system before anything else is.
std::string LastErrorText(IKernel& kernel);

}  // namespace sys
