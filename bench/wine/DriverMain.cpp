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

namespace {

constexpr const char* MainCaption = "Tarmelon, Brantic srl";

[[noreturn]] void Fail(const char* why) {
  std::fprintf(stderr, "bench_driver: %s\n", why);
  std::exit(1);
}

struct Search {
  DWORD processId;
  const char* caption;
  const char* className;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char text[64] = {}, cls[64] = {};
  GetWindowTextA(window, text, sizeof(text));
  GetClassNameA(window, cls, sizeof(cls));
  if (owner == search->processId && std::string(text) == search->caption &&
      (!search->className || lstrcmpiA(cls, search->className) == 0)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND FindMainWindow(DWORD processId) {
  Search search{processId, MainCaption, nullptr, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found && IsWindowVisible(search.found) ? search.found : nullptr;
}

HWND FindButton(HWND main, DWORD processId, const char* caption) {
  Search search{processId, caption, "Button", nullptr};
  EnumChildWindows(main, MatchWindow, reinterpret_cast<LPARAM>(&search));
  if (!search.found) Fail("a button is missing");
  return search.found;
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
  return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Fail("usage: bench_driver TARMELON_EXE [REBUILDS]");
  const int rebuilds = argc > 2 ? std::atoi(argv[2]) : 2;
  std::string commandLine = "\"" + std::string(argv[1]) + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION program{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &program))
    Fail("cannot start Tarmelon");
  WaitForInputIdle(program.hProcess, 30000);
  HWND main = nullptr;
  for (int tries = 0; tries < 600 && !(main = FindMainWindow(program.dwProcessId)); ++tries) Sleep(100);
  if (!main) Fail("no main window within 60 s");
  HWND firstTask = FindButton(main, program.dwProcessId, "First Task");
  HWND lastTask = FindButton(main, program.dwProcessId, "Last Task");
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
