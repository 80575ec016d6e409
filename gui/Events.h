// The event types that controls raise and that stored forms bind to published methods.
#pragma once

#include <cstdint>
#include <functional>

#include "gui/Types.h"

namespace gui {

class TComponent;

using TNotifyEvent = std::function<void(TComponent* Sender)>;
using TKeyEvent = std::function<void(TComponent* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TCanResizeEvent =
    std::function<void(TComponent* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;
using TMonitorDpiChangedEvent = std::function<void(TComponent* Sender, int OldDPI, int NewDPI)>;
using TMouseEvent =
    std::function<void(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

}  // namespace gui
