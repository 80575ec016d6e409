// The size of the buffers that window titles and class names are read into, terminator
// included: longer texts are cut to one character less.
#pragma once

#include <cstdint>

namespace sys {

constexpr std::int32_t WindowTextSize = 30;

}  // namespace sys
