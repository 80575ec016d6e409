// The scripted system's notification area: every call is kept, and an icon is added once, then
// changed or removed.
#include "system/scripted/ScriptedSystem.h"

namespace sys {

Bool ScriptedSystem::Shell_NotifyIconA(std::uint32_t message, NotifyIconData* data) {
  if (Enter(__func__, message, message)) return 0;
  if (!data) return Failed(ErrorInvalidParameter);
  notifyCalls_.push_back(NotifyIconCall{message, *data});
  const std::pair<Hwnd, std::uint32_t> icon{data->hWnd, data->uID};
  const bool shown = notifyIcons_.count(icon) != 0;
  if (message == NimAdd ? shown : !shown) return Failed(ErrorGenFailure);  // add once, then change or remove
  if (message == NimAdd) notifyIcons_.insert(icon);
  if (message == NimDelete) notifyIcons_.erase(icon);
  return 1;
}

}  // namespace sys
