// The floor of a "First Task" build: the same system calls in the same order, and the same
// tree-view items, each made with one insert, into a tree view of its own with its drawing
// suspended; nothing else. What a build costs above this is the cost of the class layer.
// Prints the time of a first build and of each rebuild, measured with QueryPerformanceCounter;
// with --phases, also where the time of each build went, by kind of call (the clock then adds
// a little to every call it times).
//
//   bench_floor [--phases] [REBUILDS]    (2 rebuilds when not given)
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "tests/wine/support/MessagePump.h"

namespace {

constexpr int TextBufferSize = 30;
constexpr int BasePictureCount = 6;

struct BuildCounts {
  int threads = 0;
  int windows = 0;
};

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

enum Phase { Walks, Enumeration, Queries, Icons, Inserts, Deletion, Pictures, Drawing, PhaseCount };
const char* const PhaseNames[PhaseCount] = {"walks",   "enumeration", "queries",  "icons",
                                            "inserts", "deletion",    "pictures", "drawing"};
bool timingPhases = false;
double phaseMs[PhaseCount] = {};

// Adds the time of its scope to a phase, when phases are timed.
class PhaseTimer {
 public:
  explicit PhaseTimer(Phase phase) : phase_(phase) {
    if (timingPhases) QueryPerformanceCounter(&start_);
  }
  ~PhaseTimer() {
    if (!timingPhases) return;
    LARGE_INTEGER end;
    QueryPerformanceCounter(&end);
    phaseMs[phase_] += Milliseconds(start_, end);
  }
  PhaseTimer(const PhaseTimer&) = delete;
  PhaseTimer& operator=(const PhaseTimer&) = delete;

 private:
  Phase phase_;
  LARGE_INTEGER start_{};
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

class FloorTree {
 public:
  FloorTree() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "TarmelonBenchFloor";
    RegisterClassA(&windowClass);
    frame_ = CreateWindowExA(0, windowClass.lpszClassName, "Floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                             460, 520, nullptr, nullptr, windowClass.hInstance, nullptr);
    tree_ = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                            WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, 8, 8,
                            210, 400, frame_, nullptr, windowClass.hInstance, nullptr);
    pictures_ = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 8);
    TreeView_SetImageList(tree_, pictures_, TVSIL_NORMAL);
    if (!frame_ || !tree_ || !pictures_) {
      std::fprintf(stderr, "bench_floor: cannot make the tree view\n");
      std::exit(1);
    }
  }
  ~FloorTree() {
    DestroyWindow(frame_);
    ImageList_Destroy(pictures_);
  }
  FloorTree(const FloorTree&) = delete;
  FloorTree& operator=(const FloorTree&) = delete;

  BuildCounts Build() {
    BuildCounts counts;
    WalkBaseline();
    SendMessageA(tree_, WM_SETREDRAW, FALSE, 0);
    ResetPictures();
    {
      const PhaseTimer timer(Deletion);
      TreeView_DeleteItem(tree_, TVI_ROOT);
    }
    processes_.clear();

    HANDLE snapshot;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    BOOL read;
    {
      const PhaseTimer timer(Walks);
      snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
      read = Thread32First(snapshot, &entry);
    }
    HTREEITEM root = Insert(TVI_ROOT, "Task", 0, -1);
    while (read) {
      ++counts.threads;
      HTREEITEM& process = processes_[entry.th32OwnerProcessID];
      if (!process) process = Insert(root, "System", 1, 1);
      HTREEITEM thread = Insert(process, std::to_string(entry.th32ThreadID), 2, 2);
      windows_.clear();
      {
        const PhaseTimer timer(Enumeration);
        EnumThreadWindows(entry.th32ThreadID, CollectWindow, reinterpret_cast<LPARAM>(&windows_));
      }
      for (HWND window : windows_) {
        ++counts.windows;
        AddWindow(process, thread, window);
      }
      const PhaseTimer timer(Walks);
      read = Thread32Next(snapshot, &entry);
    }
    CloseHandle(snapshot);
    const PhaseTimer timer(Drawing);
    SendMessageA(tree_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(tree_, nullptr, TRUE);
    return counts;
  }

 private:
  // The baseline's walk of "First Task": every thread read, nothing kept that costs a call.
  static void WalkBaseline() {
    const PhaseTimer timer(Walks);
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL read = Thread32First(snapshot, &entry); read; read = Thread32Next(snapshot, &entry)) {
    }
    CloseHandle(snapshot);
  }

  void ResetPictures() {
    const PhaseTimer timer(Pictures);
    ImageList_Remove(pictures_, -1);
    HICON plain = LoadIconA(nullptr, IDI_APPLICATION);
    for (int i = 0; i < BasePictureCount; ++i) ImageList_AddIcon(pictures_, plain);
  }

  void AddWindow(HTREEITEM process, HTREEITEM thread, HWND window) {
    char className[TextBufferSize] = {};
    char text[TextBufferSize] = {};
    DWORD icon;
    {
      const PhaseTimer timer(Queries);
      GetClassNameA(window, className, TextBufferSize);
      GetWindowTextA(window, text, TextBufferSize);
      GetWindowLongA(window, GWL_HWNDPARENT);
      GetParent(window);
      IsWindowVisible(window);
      IsIconic(window);
      icon = static_cast<DWORD>(GetClassLongA(window, GCL_HICON));
    }
    className[TextBufferSize - 1] = text[TextBufferSize - 1] = '\0';
    const char* name = text[0] ? text : className;
    int picture = 4;
    if (icon) {
      const PhaseTimer timer(Icons);
      HICON copy = CopyIcon(reinterpret_cast<HICON>(static_cast<ULONG_PTR>(icon)));
      picture = ImageList_AddIcon(pictures_, copy);
      DestroyIcon(copy);
      TVITEMA change{};
      change.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
      change.hItem = process;
      change.pszText = const_cast<char*>(name);
      change.iImage = change.iSelectedImage = picture;
      SendMessageA(tree_, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&change));
    }
    Insert(thread, name, picture, 4);
  }

  HTREEITEM Insert(HTREEITEM parent, const std::string& text, int picture, int stateIndex) {
    const PhaseTimer timer(Inserts);
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.iImage = insert.item.iSelectedImage = picture;
    insert.item.state = stateIndex > 0 ? INDEXTOSTATEIMAGEMASK(static_cast<UINT>(stateIndex)) : 0;
    insert.item.stateMask = TVIS_STATEIMAGEMASK;
    insert.item.lParam = ++itemsMade_;
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
  }

  HWND frame_ = nullptr;
  HWND tree_ = nullptr;
  HIMAGELIST pictures_ = nullptr;
  std::unordered_map<DWORD, HTREEITEM> processes_;
  std::vector<HWND> windows_;
  LPARAM itemsMade_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  int argument = 1;
  if (argc > argument && std::string(argv[argument]) == "--phases") {
    timingPhases = true;
    ++argument;
  }
  const int rebuilds = argc > argument ? std::atoi(argv[argument]) : 2;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TREEVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  FloorTree tree;
  winetest::PumpMessagesFor(500);
  for (int build = 0; build <= rebuilds; ++build) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    const BuildCounts counts = tree.Build();
    QueryPerformanceCounter(&end);
    std::printf("floor %s %.1f ms threads %d windows %d\n", build == 0 ? "first" : "rebuild",
                Milliseconds(start, end), counts.threads, counts.windows);
    if (timingPhases) {
      std::printf("phases %s", build == 0 ? "first" : "rebuild");
      for (int phase = 0; phase < PhaseCount; ++phase) {
        std::printf(" %s %.1f", PhaseNames[phase], phaseMs[phase]);
        phaseMs[phase] = 0;
      }
      std::printf("\n");
    }
    std::fflush(stdout);
    winetest::PumpMessagesFor(500);
  }
  return 0;
}
