// Times a program's start-up and About box from outside, the same way for Tarmelon and for
// the bare program: from CreateProcess to the main window shown (visible), to its first answer
// to a sent message (the message loop runs: input is answered from here on) and to the
// process's first wait for input with nothing left to do, painting included
// (WaitForInputIdle); then, a second later, it prints "measure-memory" and waits for a line on
// its input, while the caller reads the idle program's memory (Wine reports none of another
// process's private memory); then ABOUTS times, from posting BM_CLICK to "About" to the About
// box shown, to its first answer and to its first painting ended, which is when the user sees
// it whole, closing it each time. Times come from QueryPerformanceCounter; the polls wait a
// millisecond between looks, so a time is late by up to that. Prints one line a figure,
// "NAME MILLISECONDS", then closes the program.
//
//   bench_startup PROGRAM_EXE [ABOUTS]    (3 when not given)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/wine/support/WindowSearch.h"

namespace {

[[noreturn]] void Fail(const char* why) {
  std::fprintf(stderr, "bench_startup: %s\n", why);
  std::exit(1);
}

double Since(LARGE_INTEGER start) {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now;
}

void Print(const char* name, double value) {
  std::printf("%s %.2f\n", name, value);
  std::fflush(stdout);
}

// The program's top-level windows, each window's process asked once. Which process a window of
// another process belongs to, and its caption, are asked of Wine's server: asking every window
// (about ten) at every look, a look a millisecond, took a third of each millisecond on the core
// the program shares with the server.
class ProgramWindows {
 public:
  explicit ProgramWindows(DWORD processId) : processId_(processId) {}

  // The program's top-level windows now.
  std::vector<HWND> Now() {
    all_.clear();
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&all_));
    std::vector<HWND> own;
    for (HWND window : all_) {
      auto known = isOwn_.find(window);
      if (known == isOwn_.end()) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        known = isOwn_.emplace(window, owner == processId_).first;
      }
      if (known->second) own.push_back(window);
    }
    return own;
  }

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM all) {
    reinterpret_cast<std::vector<HWND>*>(all)->push_back(window);
    return TRUE;
  }

  DWORD processId_;
  std::vector<HWND> all_;
  std::map<HWND, bool> isOwn_;
};

bool HasCaption(HWND window, const char* caption) {
  char text[64] = {};
  return GetWindowTextA(window, text, sizeof text) && std::string(text) == caption;
}

// The first of the windows with that caption that is not among `earlier`, or null.
HWND NewWithCaption(const std::vector<HWND>& windows, const std::vector<HWND>& earlier, const char* caption) {
  for (HWND window : windows)
    if (std::find(earlier.begin(), earlier.end(), window) == earlier.end() && HasCaption(window, caption))
      return window;
  return nullptr;
}

// Waits for a top-level window of the program with that caption, one not among `earlier`, made
// and then visible.
HWND WaitShown(ProgramWindows& windows, const char* caption, const std::vector<HWND>& earlier = {}) {
  HWND found = nullptr;
  for (int tries = 0; tries < 60000; ++tries) {
    if (!found) found = NewWithCaption(windows.Now(), earlier, caption);
    if (found && IsWindowVisible(found)) return found;
    Sleep(1);
  }
  Fail("no window within 60 s");
}

void WaitAnswer(HWND window) {
  DWORD_PTR ignored;
  if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &ignored))
    Fail("no answer within 60 s");
}

BOOL CALLBACK NoteUnpainted(HWND window, LPARAM unpainted) {
  RECT update;
  if (!GetUpdateRect(window, &update, FALSE)) return TRUE;
  *reinterpret_cast<bool*>(unpainted) = true;
  return FALSE;
}

// Whether the window or any window inside it has a region left to paint.
bool Unpainted(HWND window) {
  bool unpainted = false;
  NoteUnpainted(window, reinterpret_cast<LPARAM>(&unpainted));
  if (!unpainted) EnumChildWindows(window, NoteUnpainted, reinterpret_cast<LPARAM>(&unpainted));
  return unpainted;
}

// Waits for a shown window's painting to end, its children's included. A window's region to
// paint empties as its painting begins (BeginPaint), and the program answers a sent message
// only from its message loop, between the messages it handles: no region left before a message
// is sent and none after it is answered means that every painting begun has ended and none is
// due. Each look waits for an answer rather than a millisecond, so the driver waits in Wine's
// server while the program works, and sees the painting's end to the message.
void WaitPainted(HWND window) {
  for (int looks = 0; looks < 60000; ++looks) {
    const bool begun = !Unpainted(window);
    WaitAnswer(window);
    if (begun && !Unpainted(window)) return;
  }
  Fail("not painted after 60000 messages");
}

void WaitGone(HWND window) {
  for (int tries = 0; tries < 60000 && IsWindow(window) && IsWindowVisible(window); ++tries) Sleep(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Fail("usage: bench_startup PROGRAM_EXE [ABOUTS]");
  const int abouts = argc > 2 ? std::atoi(argv[2]) : 3;
  std::string commandLine = "\"" + std::string(argv[1]) + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION program{};

  const LARGE_INTEGER start = Now();
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &program))
    Fail("cannot start the program");
  ProgramWindows windows(program.dwProcessId);
  HWND main = WaitShown(windows, winetest::MainCaption);
  Print("shown", Since(start));
  WaitAnswer(main);
  Print("input", Since(start));
  WaitForInputIdle(program.hProcess, 60000);
  Print("idle", Since(start));

  Sleep(1000);
  WaitAnswer(main);
  std::printf("measure-memory\n");
  std::fflush(stdout);
  char line[16];
  if (!std::fgets(line, sizeof line, stdin)) Fail("no go-ahead after the memory");

  HWND about = winetest::ChildAt(main, "Button", -1, "About");
  if (!about) Fail("the About button is missing");
  for (int i = 0; i < abouts; ++i) {
    const std::vector<HWND> earlier = windows.Now();
    const LARGE_INTEGER click = Now();
    PostMessageA(about, BM_CLICK, 0, 0);
    HWND box = WaitShown(windows, "About", earlier);
    Print(i == 0 ? "about-shown" : "again-shown", Since(click));
    WaitAnswer(box);
    Print(i == 0 ? "about-input" : "again-input", Since(click));
    WaitPainted(box);
    Print(i == 0 ? "about-painted" : "again-painted", Since(click));
    Sleep(300);
    PostMessageA(box, WM_CLOSE, 0, 0);
    WaitGone(box);
    WaitAnswer(main);
    Sleep(300);
  }

  PostMessageA(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(program.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(program.hProcess, 1);
  CloseHandle(program.hThread);
  CloseHandle(program.hProcess);
  return 0;
}
