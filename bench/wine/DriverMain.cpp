// Times Tarmelon's builds from outside: starts the program, clicks "First Task" once and then
// REBUILDS times more, then "Last Task" once, each with BM_CLICK, and prints the time from
// sending the click to the return of its handler (the send returns once the button's click
// handler has), measured with QueryPerformanceCounter. Then it closes the program. With
// --probe, a second thread sends the main window WM_NULL over and over while each build runs
// and the line ends with the longest wait for an answer: the longest stretch in which the
// window answered nothing.
//
//   bench_driver TARMELON_EXE [REBUILDS] [--probe]    (2 rebuilds when not given)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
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

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Sends WM_NULL to the window, the next as soon as the last is answered, until stopped.
class Probe {
 public:
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  explicit Probe(HWND window) : window_(window) {
    thread_ = CreateThread(nullptr, 0, &Probe::Run, this, 0, nullptr);
    if (!thread_) Fail("cannot start the probe");
  }
  // The longest wait for an answer, in ms.
  double Stop() {
    InterlockedExchange(&running_, 0);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    return longest_;
  }

 private:
  static DWORD WINAPI Run(void* self) {
    auto& probe = *static_cast<Probe*>(self);
    while (InterlockedCompareExchange(&probe.running_, 1, 1)) {
      LARGE_INTEGER sent, answered;
      QueryPerformanceCounter(&sent);
      DWORD_PTR ignored;
      SendMessageTimeoutA(probe.window_, WM_NULL, 0, 0, SMTO_NORMAL, 120000, &ignored);
      QueryPerformanceCounter(&answered);
      const double waited = Milliseconds(sent, answered);
      if (waited > probe.longest_) probe.longest_ = waited;
      Sleep(2);
    }
    return 0;
  }

  HWND window_;
  HANDLE thread_ = nullptr;
  volatile LONG running_ = 1;
  double longest_ = 0;
};

void TimeClick(HWND main, HWND button, const char* who, bool probing) {
  std::optional<Probe> probe;
  if (probing) probe.emplace(main);
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  SendMessageA(button, BM_CLICK, 0, 0);
  QueryPerformanceCounter(&end);
  std::printf("tarmelon %s %.1f ms", who, Milliseconds(start, end));
  if (probe) std::printf(" longest-silence %.1f ms", probe->Stop());
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Fail("usage: bench_driver TARMELON_EXE [REBUILDS] [--probe]");
  const int rebuilds = argc > 2 ? std::atoi(argv[2]) : 2;
  const bool probing = argc > 3 && std::string(argv[3]) == "--probe";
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
    TimeClick(main, firstTask, build == 0 ? "first" : "rebuild", probing);
    Settle(main);
  }
  TimeClick(main, lastTask, "last", probing);
  Settle(main);

  PostMessageA(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(program.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(program.hProcess, 1);
  CloseHandle(program.hThread);
  CloseHandle(program.hProcess);
  return 0;
}
