// GoogleTest's port customisation for MinGW-w64 with the win32 thread model, whose standard
// library has no std::mutex or std::condition_variable: the one class of GoogleTest that
// needs them, Notification, is given here on a Win32 event instead. Everything else of
// GoogleTest's Windows port uses Win32 primitives already.
#pragma once

#include <windows.h>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

// Lets threads wait until another thread notifies; GoogleTest uses it when it starts threads.
class Notification {
 public:
  Notification() : event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
  ~Notification() { CloseHandle(event_); }
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { SetEvent(event_); }
  void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

 private:
  HANDLE event_;
};

}  // namespace internal
}  // namespace testing
