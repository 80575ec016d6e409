// The other program of the contract cases under Wine: windows of known kinds on its main thread,
// created in a known order, never active and none covering another, one whose class has an
// icon, one window already destroyed, and a second thread whose window never reads a message.
// Once all exist it writes "<name> <handle> <thread>" lines and "process <id>" to the file named
// on its command line (whole, by a rename), then runs until it is ended.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/wine/support/WindowReport.h"

namespace {

constexpr char PlainClass[] = "TarmelonContractPlain";
constexpr char LongClass[] = "TarmelonContractHelperLongClassName";  // 35 characters
constexpr char LongTitle[] = "Contract window with a forty-letter name";
constexpr char IconedClass[] = "TarmelonContractIconed";  // with the system's application icon
static_assert(sizeof LongClass - 1 == 35 && sizeof LongTitle - 1 == 40, "names past 29 characters");

using winetest::ReportedWindow;

// Each window opens in a cell of its own on a grid of three by three, none covering another.
// Under Wine, when a program handles the X server's exposure of a window, the window rises
// above every window that covers the exposed part. This program handles the exposures of its
// windows' first showing only once it reads its messages, just after its report: windows made
// in one place would rise one by one, "first" above "third" and above the windows it owns until
// the next exposure is handled, while a case reads their order.
POINT NextCell() {
  static int taken = 0;
  const int cell = taken++;
  return {60 + cell % 3 * 260, 60 + cell / 3 * 180};
}

// Shown, but never active. Activation raises a window, and under Wine it comes from the X
// server's focus events, which this program reads only once it has reported its windows: an
// active window here would change their order while a case reads it.
HWND Open(const char* className, const char* title, DWORD style, HWND owner) {
  const POINT at = NextCell();
  HWND window = CreateWindowExA(WS_EX_NOACTIVATE, className, title, style, at.x, at.y, 240, 160, owner,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
  if (window) ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (__argc < 2) return 2;
  WNDCLASSA plain{};
  plain.lpfnWndProc = DefWindowProcA;
  plain.hInstance = instance;
  plain.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  plain.lpszClassName = PlainClass;
  RegisterClassA(&plain);
  WNDCLASSA longName = plain;
  longName.lpszClassName = LongClass;
  RegisterClassA(&longName);
  WNDCLASSA iconed = plain;
  iconed.lpszClassName = IconedClass;
  iconed.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  RegisterClassA(&iconed);

  const DWORD self = GetCurrentThreadId();
  std::vector<ReportedWindow> created;
  for (const char* name : {"first", "second", "third"})
    created.push_back({name, Open(PlainClass, name, WS_OVERLAPPEDWINDOW, nullptr), self});
  HWND first = created.front().window;
  created.push_back({"owned", Open(PlainClass, "owned", WS_OVERLAPPEDWINDOW, first), self});
  created.push_back({"popup", Open(PlainClass, "popup", WS_POPUP | WS_CAPTION, first), self});
  created.push_back({"long", Open(LongClass, LongTitle, WS_OVERLAPPEDWINDOW, nullptr), self});
  created.push_back({"iconed", Open(IconedClass, "iconed", WS_OVERLAPPEDWINDOW, nullptr), self});
  HWND doomed = Open(PlainClass, "doomed", WS_OVERLAPPEDWINDOW, nullptr);
  DestroyWindow(doomed);
  created.push_back({"destroyed", doomed, self});

  created.push_back(winetest::StartHungThread(
      "hung", [] { return Open(PlainClass, "Contract hung", WS_OVERLAPPEDWINDOW, nullptr); }));
  return winetest::ReportAndRun(__argv[1], created);
}
