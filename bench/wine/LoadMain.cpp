// The load of the Wine benchmark: idle threads spread over child processes, some of them
// owning one visible, unowned, titled top-level window (every eighth title empty), and in each
// process one owned window and one tool window besides, so that a build meets every kind of
// window. Prints "ready" once every thread is up, and ends on a line or the end of its input.
//
//   bench_load THREADS WINDOWS
//
// THREADS counts the threads the load adds besides the main thread of each process.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Wine's server holds a few descriptors per thread and a process has its own limits, so no
// process gets more than this.
constexpr int ThreadsPerProcess = 400;
constexpr SIZE_T ThreadStack = 64 * 1024;
constexpr const char* WindowClass = "TarmelonBenchLoad";
constexpr DWORD ReadyLimitMs = 600000;

class Handle {
 public:
  explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
  ~Handle() {
    if (handle_) CloseHandle(handle_);
  }
  Handle(Handle&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "bench_load: %s (error %lu)\n", why.c_str(), GetLastError());
  std::exit(1);
}

// --- a child process: its share of the threads and windows ---

HANDLE stopEvent = nullptr;
HANDLE allStartedEvent = nullptr;
LONG startedThreads = 0;
LONG childThreads = 0;

void ThreadStarted() {
  if (InterlockedIncrement(&startedThreads) == childThreads) SetEvent(allStartedEvent);
}

DWORD WINAPI IdleThread(void*) {
  ThreadStarted();
  WaitForSingleObject(stopEvent, INFINITE);
  return 0;
}

HWND MakeWindow(const char* title, DWORD exStyle, HWND owner, int place) {
  const int x = (place * 37) % 1000;
  const int y = (place * 23) % 800;
  return CreateWindowExA(exStyle, WindowClass, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 160, 80, owner,
                         nullptr, GetModuleHandleA(nullptr), nullptr);
}

struct WindowThreadPlan {
  int index;    // within the process
  bool extras;  // also the process's owned window and tool window
  HANDLE made;  // set once the thread's windows are there
};

// A window's thread answers its messages until the load ends.
DWORD WINAPI WindowThread(void* argument) {
  const auto* plan = static_cast<const WindowThreadPlan*>(argument);
  const std::string title =
      plan->index % 8 == 7 ? std::string() : "Load window " + std::to_string(plan->index);
  HWND window = MakeWindow(title.c_str(), 0, nullptr, plan->index);
  if (!window) Fail("cannot create a window");
  if (plan->extras) {
    if (!MakeWindow("Load owned window", 0, window, plan->index + 1) ||
        !MakeWindow("Load tool window", WS_EX_TOOLWINDOW, nullptr, plan->index + 2))
      Fail("cannot create the owned and tool windows");
  }
  SetEvent(plan->made);
  ThreadStarted();
  for (;;) {
    if (MsgWaitForMultipleObjects(1, &stopEvent, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0) return 0;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
}

int RunChild(int threads, int windows, const char* stopName, const char* readyName) {
  stopEvent = OpenEventA(SYNCHRONIZE, FALSE, stopName);
  Handle ready(OpenEventA(EVENT_MODIFY_STATE, FALSE, readyName));
  if (!stopEvent || !ready.Get()) Fail("cannot open the load's events");
  allStartedEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);

  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = WindowClass;
  if (!RegisterClassA(&windowClass)) Fail("cannot register the window class");

  // Windows are made one thread at a time: Wine 8 can deadlock when hundreds of threads of a
  // process make their first window at once.
  childThreads = threads;
  Handle made(CreateEventA(nullptr, FALSE, FALSE, nullptr));
  std::vector<WindowThreadPlan> plans(static_cast<size_t>(windows));
  for (int i = 0; i < threads; ++i) {
    HANDLE thread;
    if (i < windows) {
      plans[static_cast<size_t>(i)] = {i, i == 0, made.Get()};
      thread = CreateThread(nullptr, ThreadStack, WindowThread, &plans[static_cast<size_t>(i)],
                            STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
      if (thread) WaitForSingleObject(made.Get(), INFINITE);
    } else {
      thread =
          CreateThread(nullptr, ThreadStack, IdleThread, nullptr, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    }
    if (!thread) Fail("cannot create thread " + std::to_string(i));
    CloseHandle(thread);
  }
  if (threads > 0) WaitForSingleObject(allStartedEvent, INFINITE);
  SetEvent(ready.Get());
  WaitForSingleObject(stopEvent, INFINITE);
  ExitProcess(0);
}

// --- the parent: starts the children, reports, ends them ---

struct Child {
  Handle process;
  Handle ready;
};

int RunParent(int threads, int windows) {
  if (threads < 0 || windows < 0 || windows > threads)
    Fail("usage: bench_load THREADS WINDOWS (WINDOWS <= THREADS)");
  const std::string tag = std::to_string(GetCurrentProcessId());
  const std::string stopName = "TarmelonBenchLoadStop-" + tag;
  Handle stop(CreateEventA(nullptr, TRUE, FALSE, stopName.c_str()));
  if (!stop.Get()) Fail("cannot create the stop event");

  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  const int processes = (threads + ThreadsPerProcess - 1) / ThreadsPerProcess;
  std::vector<Child> children;
  for (int i = 0; i < processes; ++i) {
    // An even share, the remainder spread over the first children.
    const int share = threads / processes + (i < threads % processes ? 1 : 0);
    const int shareWindows = windows / processes + (i < windows % processes ? 1 : 0);
    const std::string readyName = "TarmelonBenchLoadReady-" + tag + "-" + std::to_string(i);
    Handle ready(CreateEventA(nullptr, TRUE, FALSE, readyName.c_str()));
    std::string commandLine = "\"" + std::string(self) + "\" --child " + std::to_string(share) + " " +
                              std::to_string(shareWindows) + " " + stopName + " " + readyName;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info))
      Fail("cannot start a child");
    CloseHandle(info.hThread);
    children.push_back({Handle(info.hProcess), std::move(ready)});
  }
  for (const Child& child : children) {
    HANDLE either[] = {child.ready.Get(), child.process.Get()};
    if (WaitForMultipleObjects(2, either, FALSE, ReadyLimitMs) != WAIT_OBJECT_0) {
      SetEvent(stop.Get());
      Fail("a child ended or did not get ready in time");
    }
  }
  std::printf("ready %d threads %d windows %d processes\n", threads, windows, processes);
  std::fflush(stdout);

  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
  }
  SetEvent(stop.Get());
  for (const Child& child : children)
    if (WaitForSingleObject(child.process.Get(), 30000) != WAIT_OBJECT_0)
      TerminateProcess(child.process.Get(), 1);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "--child")
    return RunChild(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5]);
  if (argc != 3) Fail("usage: bench_load THREADS WINDOWS");
  return RunParent(std::atoi(argv[1]), std::atoi(argv[2]));
}
