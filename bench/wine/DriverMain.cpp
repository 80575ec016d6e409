// Times Tarmelon's builds from outside: starts the program, clicks "First Task" once and then
// REBUILDS times more, then "Last Task" once, each with BM_CLICK, and prints the time from
// sending the click to the return of its handler (the send returns once the button's click
// handler has), measured with QueryPerformanceCounter. Then it closes the program.
//
//   bench_driver TARMELON_EXE [REBUILDS]    (2 when not given)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/wine/support/WindowSearch.h"

namespace {

[[noreturn]] void Fail(const char* why) {
  std::fprintf(stderr, "bench_driver: %s\n", why);
  std::exit(1);
}

HWND FindButton(HWND main, const char* caption) {
  HWND button = winetest::ChildAt(main, "Button", -1, caption);
  if (!button) Fail("a button is missing");
  return button;
}

// Lets the program paint what the last build made before the next click.
void Settle(HWND main) {
  Sleep(500);
  DWORD_PTR ignored;
  SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
}

double TimeClick(HWND button) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  SendMessageA(button, BM_CLICK, 0, 0);
  QueryPerformanceCounter(&end);
  return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Fail("usage: bench_driver TARMELON_EXE [REBUILDS]");
  const int rebuilds = argc > 2 ? std::atoi(argv[2]) : 2;
  std::string commandLine = "\"" + std::string(argv[1]) + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION program{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &program))
    Fail("cannot start Tarmelon");
  WaitForInputIdle(program.hProcess, 30000);
  HWND main = nullptr;
  for (int tries = 0;
       tries < 600 && !(main = winetest::FindTopLevel(program.dwProcessId, winetest::MainCaption)); ++tries)
    Sleep(100);
  if (!main) Fail("no main window within 60 s");
  HWND firstTask = FindButton(main, "First Task");
  HWND lastTask = FindButton(main, "Last Task");
  Settle(main);

  for (int build = 0; build <= rebuilds; ++build) {
    std::printf("tarmelon %s %.1f ms\n", build == 0 ? "first" : "rebuild", TimeClick(firstTask));
    std::fflush(stdout);
    Settle(main);
  }
  std::printf("tarmelon last %.1f ms\n", TimeClick(lastTask));
  std::fflush(stdout);
  Settle(main);

  PostMessageA(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(program.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(program.hProcess, 1);
  CloseHandle(program.hThread);
  CloseHandle(program.hProcess);
  return 0;
}
