// A message hook that the contrast test sets on the program's thread: on its registered
// message it sets the system's window and window-text colours from inside the program, as
// the colour settings would. Wine keeps a copy of the system colours in each process and
// updates only the copy of the process that sets them, where Windows has one set for the whole
// session: there the test puts the colours back itself when it ends (SessionColours).
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK SetColoursHook(int code, WPARAM wParam, LPARAM lParam) {
  static const UINT setColours = RegisterWindowMessageA("Tarmelon test: set the window colours");
  const auto* msg = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == setColours) {
    const INT elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT};
    const COLORREF colours[] = {static_cast<COLORREF>(msg->wParam), static_cast<COLORREF>(msg->lParam)};
    SetSysColors(2, elements, colours);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
