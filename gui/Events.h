// The event types that controls raise and that stored forms bind to published methods.
#pragma once

#include <cstdint>
#include <functional>

#include "gui/Types.h"

namespace core {
class TComponent;
}

namespace gui {

using TNotifyEvent = std::function<void(core::TComponent* Sender)>;
using TKeyEvent = std::function<void(core::TComponent* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TCanResizeEvent =
    std::function<void(core::TComponent* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
using TCloseQueryEvent = std::function<void(core::TComponent* Sender, bool& CanClose)>;
using TMonitorDpiChangedEvent = std::function<void(core::TComponent* Sender, int OldDPI, int NewDPI)>;
using TMouseEvent =
    std::function<void(core::TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

}  // namespace gui
