// A load of the Wine benchmark of one program with many windows: one thread owning WINDOWS
// hidden top-level windows, so that a build spends its time among the windows of one thread.
// Prints "ready" once every window is there, and ends on a line or the end of its input.
//
//   bench_window_load WINDOWS
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int windows = argc > 1 ? std::atoi(argv[1]) : 0;
  if (windows <= 0) {
    std::fprintf(stderr, "usage: bench_window_load WINDOWS\n");
    return 1;
  }
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "TarmelonBenchWindowLoad";
  if (!RegisterClassA(&windowClass)) return 1;
  int made = 0;
  for (int i = 0; i < windows; ++i)
    if (CreateWindowExA(0, windowClass.lpszClassName, "Load", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                        windowClass.hInstance, nullptr))
      ++made;
  if (made != windows) {
    std::fprintf(stderr, "bench_window_load: made %d of %d windows (error %lu)\n", made, windows,
                 GetLastError());
    return 1;
  }
  std::printf("ready: %d windows\n", made);
  std::fflush(stdout);
  char line[16];
  std::fgets(line, sizeof line, stdin);
  return 0;
}
