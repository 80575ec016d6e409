// A busy desktop for the soak: threads that keep making, renaming and destroying popup
// windows, about seventy a second in all, and one thread whose visible window never answers
// because it never reads its messages. Runs until it is ended.
#include <windows.h>

#include <cstdio>

#include "tests/wine/support/MessagePump.h"

namespace {

constexpr const char* ClassName = "TarmelonChurn";
constexpr int ChurnThreads = 4;
constexpr int WindowsPerThread = 6;  // each thread keeps this many alive and replaces the oldest
constexpr DWORD PauseMs = 50;        // four threads, one window each per pause: about 70 a second
// In the lower right corner of the screen, clear of the main window that the soak clicks.
constexpr int FirstLeft = 900;
constexpr int FirstTop = 700;

HWND MakePopup(const char* title, int slot) {
  // Popups without a caption: a titled window is slow to destroy under Wine without a
  // window manager. They never take the focus from the window the soak clicks.
  HWND window =
      CreateWindowExA(WS_EX_NOACTIVATE, ClassName, title, WS_POPUP, FirstLeft + 20 * slot,
                      FirstTop + 12 * slot, 120, 40, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (window) ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

DWORD WINAPI Churn(LPVOID parameter) {
  const int thread = static_cast<int>(reinterpret_cast<INT_PTR>(parameter));
  HWND ring[WindowsPerThread] = {};
  char title[64];
  for (unsigned serial = 0;; ++serial) {
    const int slot = static_cast<int>(serial % WindowsPerThread);
    if (ring[slot]) DestroyWindow(ring[slot]);
    std::snprintf(title, sizeof title, "churn %d.%u", thread, serial);
    ring[slot] = MakePopup(title, thread * WindowsPerThread + slot);
    if (HWND renamed = ring[(slot + WindowsPerThread / 2) % WindowsPerThread]) {
      std::snprintf(title, sizeof title, "churn %d.%u renamed", thread, serial);
      SetWindowTextA(renamed, title);
    }
    winetest::PumpMessagesFor(PauseMs);
  }
}

DWORD WINAPI NeverPumps(LPVOID) {
  MakePopup("never pumps", ChurnThreads * WindowsPerThread);
  Sleep(INFINITE);
  return 0;
}

}  // namespace

int main() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = ClassName;
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  if (!RegisterClassA(&windowClass)) return 1;
  HANDLE threads[ChurnThreads + 1];
  for (int i = 0; i < ChurnThreads; ++i)
    threads[i] =
        CreateThread(nullptr, 0, Churn, reinterpret_cast<LPVOID>(static_cast<INT_PTR>(i)), 0, nullptr);
  threads[ChurnThreads] = CreateThread(nullptr, 0, NeverPumps, nullptr, 0, nullptr);
  WaitForMultipleObjects(ChurnThreads + 1, threads, TRUE, INFINITE);
  return 0;
}
