// The table of calls, and how a failure rule strikes.
#include "system/scripted/FailureRule.h"

#include <algorithm>
#include <iterator>

#include "system/ErrorCodes.h"

namespace sys {
namespace {

// Every call of the system by name, as the failure rules name it, with the last error it
// leaves when a rule makes it fail, as the real call would; a call without one cannot fail.
struct Call {
  const char* name;
  std::optional<std::uint32_t> failure;
};
const Call CallTable[] = {
    {"CloseHandle", ErrorInvalidHandle},
    {"GetLastError", std::nullopt},
    {"SetLastError", std::nullopt},
    {"FormatMessageA", ErrorMessageNotFound},
    {"CreateToolhelp32Snapshot", ErrorNotEnoughMemory},
    {"Thread32First", ErrorInvalidHandle},
    {"Thread32Next", ErrorInvalidHandle},
    {"GetSystemTimeAsFileTime", std::nullopt},
    {"GetCurrentProcessId", std::nullopt},
    {"Sleep", std::nullopt},
    {"OpenProcess", ErrorAccessDenied},
    {"TerminateProcess", ErrorAccessDenied},
    {"GetProcessTimes", ErrorAccessDenied},
    {"CreateFileA", ErrorAccessDenied},
    {"ReadFile", ErrorGenFailure},
    {"WriteFile", ErrorDiskFull},
    {"FlushFileBuffers", ErrorDiskFull},
    {"GetFileInformationByHandle", ErrorAccessDenied},
    {"SetFileInformationByHandle", ErrorAccessDenied},
    {"GetFileAttributesA", ErrorAccessDenied},
    {"MultiByteToWideChar", ErrorInsufficientBuffer},
    {"EnumThreadWindows", ErrorInvalidParameter},
    {"SendMessageTimeoutA", ErrorTimeout},
    {"IsWindowVisible", ErrorInvalidWindowHandle},
    {"IsIconic", ErrorInvalidWindowHandle},
    {"GetWindowLongA", ErrorInvalidWindowHandle},
    {"SetWindowLongA", ErrorInvalidWindowHandle},
    {"GetWindowTextA", ErrorInvalidWindowHandle},
    {"GetClassNameA", ErrorInvalidWindowHandle},
    {"GetClassLongA", ErrorInvalidWindowHandle},
    {"GetParent", ErrorInvalidWindowHandle},
    {"GetForegroundWindow", ErrorAccessDenied},
    {"ShowWindow", ErrorInvalidWindowHandle},
    {"ShowWindowAsync", ErrorInvalidWindowHandle},
    {"SetWindowPos", ErrorInvalidWindowHandle},
    {"FindWindowA", ErrorFileNotFound},
    {"PostMessageA", ErrorInvalidWindowHandle},
    {"GetCursorPos", ErrorAccessDenied},
    {"DefWindowProcA", std::nullopt},
    {"GlobalFindAtomA", ErrorFileNotFound},
    {"GlobalAddAtomA", ErrorNotEnoughMemory},
    {"GlobalDeleteAtom", ErrorInvalidHandle},
    {"Shell_NotifyIconA", ErrorTimeout},
};

const Call* FindCall(std::string_view name) {
  const auto found = std::find_if(std::begin(CallTable), std::end(CallTable),
                                  [&](const Call& call) { return name == call.name; });
  return found == std::end(CallTable) ? nullptr : found;
}

}  // namespace

bool IsCall(std::string_view call) { return FindCall(call) != nullptr; }

bool CanFail(const std::string& call) {
  const Call* found = FindCall(call);
  return found && found->failure.has_value();
}

std::uint32_t FailureError(const std::string& call) {
  const Call* found = FindCall(call);
  return found ? found->failure.value_or(ErrorGenFailure) : ErrorGenFailure;
}

bool FailureRule::Strikes(const std::string& call, std::optional<std::uint32_t> subject) {
  if (call_.empty() ? !CanFail(call) : call != call_) return false;
  if (subject_ && subject != subject_) return false;
  ++seen_;
  return occurrence_ == 0 || seen_ == occurrence_;
}

std::uint32_t FailureRule::Error(const std::string& call) const {
  if (error_) return *error_;
  return call_.empty() ? FailureError(call) : ErrorGenFailure;
}

}  // namespace sys
