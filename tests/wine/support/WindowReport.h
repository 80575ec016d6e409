// What the other programs of the Wine tests share: a thread whose window never reads a
// message, and the report of their windows, written here and read back by the tests.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/wine/support/MessagePump.h"

namespace winetest {

struct ReportedWindow {
  const char* name;
  HWND window;
  DWORD thread;
};

struct HungStart {
  std::function<HWND()> open;
  HANDLE ready;
  HWND window;
};

inline DWORD WINAPI RunHungThread(void* parameter) {
  auto* start = static_cast<HungStart*>(parameter);
  start->window = start->open();
  SetEvent(start->ready);
  WaitForSingleObject(CreateEventA(nullptr, TRUE, FALSE, nullptr), INFINITE);
  return 0;
}

// Starts a thread that makes its window with `open`, then blocks for good without ever reading
// a message; the window and the thread, or a null window when it did not come in time.
inline ReportedWindow StartHungThread(const char* name, std::function<HWND()> open) {
  auto* start = new HungStart{std::move(open), CreateEventA(nullptr, TRUE, FALSE, nullptr), nullptr};
  DWORD thread = 0;
  CloseHandle(CreateThread(nullptr, 0, RunHungThread, start, 0, &thread));
  const bool ready = WaitForSingleObject(start->ready, 30000) == WAIT_OBJECT_0;
  return {name, ready ? start->window : nullptr, thread};  // the thread keeps start for good
}

// Writes "<name> <handle> <thread>" lines and "process <id>" to path, whole, by a rename.
inline bool WriteWindowReport(const std::string& path, const std::vector<ReportedWindow>& windows) {
  const std::string partial = path + ".partial";
  FILE* file = std::fopen(partial.c_str(), "w");
  if (!file) return false;
  for (const ReportedWindow& entry : windows)
    std::fprintf(file, "%s %lu %lu\n", entry.name,
                 static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(entry.window)),
                 static_cast<unsigned long>(entry.thread));
  std::fprintf(file, "process %lu\n", static_cast<unsigned long>(GetCurrentProcessId()));
  const bool written = std::fclose(file) == 0;
  return written && MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

// Reports the windows once all exist, then reads this thread's messages until WM_QUIT or the
// end of the process: a program's exit code, 4 for a missing window, 5 for no report.
inline int ReportAndRun(const std::string& path, const std::vector<ReportedWindow>& windows) {
  for (const ReportedWindow& entry : windows)
    if (!entry.window) return 4;
  if (!WriteWindowReport(path, windows)) return 5;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  ExitProcess(0);  // a hung thread never returns by itself
}

// A report as a test reads it back: each window with its thread, by name, and the process.
struct WindowReport {
  struct Window {
    HWND window = nullptr;
    DWORD thread = 0;
  };
  std::map<std::string, Window> windows;
  DWORD process = 0;

  HWND operator[](const std::string& name) const { return windows.at(name).window; }
};

// The report at path once it reads whole, up to its last line, the process; none when it has
// not within `limit`. The name appears by a rename of a finished file, yet under load this
// process may see the name before it can open the file, so the reader waits for the content.
inline std::optional<WindowReport> AwaitWindowReport(
    const std::string& path, std::chrono::milliseconds limit = std::chrono::milliseconds(15000)) {
  WindowReport report;
  const auto readWhole = [&] {
    std::ifstream file(path);
    report = {};
    std::string name;
    unsigned long value = 0, thread = 0;
    while (file >> name >> value) {
      if (name == "process") {
        report.process = value;
        return true;
      }
      file >> thread;
      report.windows[name] = {reinterpret_cast<HWND>(static_cast<UINT_PTR>(value)), thread};
    }
    return false;
  };
  if (!WaitFor(readWhole, limit)) return std::nullopt;
  return report;
}

}  // namespace winetest
