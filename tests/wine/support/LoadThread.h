// A thread of the test's own process that owns many hidden top-level windows: each costs a
// build its queries, which ask Wine's server since the window is another process's, so that
// a build that lists the thread runs long.
#pragma once

#include <windows.h>

#include <vector>

namespace winetest {

class LoadThread {
 public:
  explicit LoadThread(int windows)
      : windows_(windows),
        ready_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
        stop_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
        thread_(CreateThread(nullptr, 0, &LoadThread::Run, this, 0, &id_)) {}
  ~LoadThread() {
    SetEvent(stop_);
    if (thread_) WaitForSingleObject(thread_, 30000);
    if (thread_) CloseHandle(thread_);
    CloseHandle(stop_);
    CloseHandle(ready_);
  }
  LoadThread(const LoadThread&) = delete;
  LoadThread& operator=(const LoadThread&) = delete;

  // Whether every window is there.
  bool Ready() const {
    return thread_ && WaitForSingleObject(ready_, 60000) == WAIT_OBJECT_0 && made_ == windows_;
  }
  DWORD Id() const { return id_; }

 private:
  static DWORD WINAPI Run(void* self) { return static_cast<LoadThread*>(self)->Make(); }
  DWORD Make() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TarmelonLoadWindow";
    RegisterClassA(&windowClass);
    std::vector<HWND> windows;
    for (int i = 0; i < windows_; ++i)
      if (HWND window = CreateWindowExA(0, windowClass.lpszClassName, "Load", WS_OVERLAPPED, 0, 0, 10, 10,
                                        nullptr, nullptr, windowClass.hInstance, nullptr))
        windows.push_back(window);
    made_ = static_cast<int>(windows.size());
    SetEvent(ready_);
    WaitForSingleObject(stop_, INFINITE);
    for (HWND window : windows) DestroyWindow(window);
    return 0;
  }

  int windows_;
  int made_ = 0;
  HANDLE ready_;
  HANDLE stop_;
  DWORD id_ = 0;
  HANDLE thread_;
};

}  // namespace winetest
