// The soak: Tarmelon on a churning desktop. "First Task" and "Last Task" in turn for a number
// of builds, "Only" flipped now and then; the program's private bytes, handles and GDI and
// USER objects sampled every 50 builds; every error box, crash and build that does not end
// counted. Ends with one summary line, and exits 1 on a crash, an error box, a stuck build,
// or private bytes that keep growing after the first 50 builds.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/wine/support/TarmelonWindow.h"

namespace {

using winetest::TarmelonWindow;

constexpr int SampleEvery = 50;
constexpr int FlipOnlyEvery = 7;
// Private bytes move in whole pages, and the heap grows a page when a tree larger than any
// before it is built (the tree follows the churn): a leak is growth above this many bytes a
// build that comes in more than one step.
constexpr double GrowthLimit = 8.0;

struct Sample {
  int build;
  SIZE_T privateBytes, workingSet;
  std::string handles, gdiObjects, userObjects;  // "n/a" where the platform does not report them
};

// A count of 0 is what a platform answers that does not keep it: a running program with a
// window always has handles and GUI objects.
std::string Reported(DWORD value) { return value ? std::to_string(value) : "n/a"; }

Sample Take(HANDLE process, int build) {
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(process, &memory, sizeof memory);
  DWORD handles = 0;
  if (!GetProcessHandleCount(process, &handles)) handles = 0;
  // The commit charge, the program's private bytes; Wine fills this field but not PrivateUsage.
  return {build,
          memory.PagefileUsage,
          memory.WorkingSetSize,
          Reported(handles),
          Reported(GetGuiResources(process, GR_GDIOBJECTS)),
          Reported(GetGuiResources(process, GR_USEROBJECTS))};
}

struct BoxSearch {
  DWORD process;
  HWND found;
};

BOOL CALLBACK MatchBox(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<BoxSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char cls[16] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (owner != search->process || std::string(cls) != "#32770" || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

// A dialog window of the program: an error box, since the soak opens no dialog itself.
HWND ErrorBox(DWORD process) {
  BoxSearch search{process, nullptr};
  EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Reports and dismisses every error box open now; how many there were.
int DismissErrorBoxes(TarmelonWindow& tarmelon, int build) {
  int boxes = 0;
  for (HWND box; (box = ErrorBox(tarmelon.Program().ProcessId())) != nullptr; ++boxes) {
    std::printf("build %d: error box \"%s\"\n", build, TarmelonWindow::MessageText(box).c_str());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    if (!winetest::WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); })) return boxes + 1;
  }
  return boxes;
}

bool OnlyTicked(TarmelonWindow& tarmelon) {
  return SendMessageA(tarmelon.Button("Only"), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Clicks "Only" and waits until the program has taken the click: under Wine a click on
// "First Task" sent at once after it, before the program had handled it, was lost now and then.
bool FlipOnly(TarmelonWindow& tarmelon) {
  const bool ticked = OnlyTicked(tarmelon);
  return tarmelon.Click(tarmelon.Button("Only")) &&
         winetest::WaitFor([&] { return OnlyTicked(tarmelon) != ticked; });
}

}  // namespace

int main(int argc, char** argv) {
  const int builds = argc > 1 ? std::atoi(argv[1]) : 500;
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  winetest::RunningProgram churn(TARMELON_CHURN_EXE);
  if (!churn.Started() ||
      !winetest::WaitFor([] { return FindWindowA("TarmelonChurn", "never pumps") != nullptr; })) {
    std::printf("soak: the churn program did not start\n");
    return 1;
  }
  TarmelonWindow tarmelon;
  if (!tarmelon.Open()) {
    std::printf("soak: Tarmelon's main window did not open\n");
    return 1;
  }
  HANDLE process = tarmelon.Program().Process();

  int crashes = 0, errorBoxes = 0, stuck = 0, done = 0;
  std::vector<double> milliseconds;
  std::vector<Sample> samples;
  for (int build = 1; build <= builds; ++build) {
    if (build % FlipOnlyEvery == 0 && !FlipOnly(tarmelon)) {
      std::printf("build %d: \"Only\" did not change\n", build);
      ++stuck;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool built = tarmelon.Build(build % 2 ? "First Task" : "Last Task");
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (tarmelon.Program().HasEnded()) {
      std::printf("build %d: Tarmelon ended\n", build);
      ++crashes;
      break;
    }
    errorBoxes += DismissErrorBoxes(tarmelon, build);
    if (!built) {
      std::printf("build %d: the build did not end\n", build);
      ++stuck;
    }
    done = build;
    if (build % SampleEvery == 0 || build == builds) {
      samples.push_back(Take(process, build));
      const Sample& s = samples.back();
      std::printf(
          "build %d: private bytes %lu, working set %lu, handles %s, GDI objects %s, USER objects %s, "
          "left tree %d nodes\n",
          s.build, static_cast<unsigned long>(s.privateBytes), static_cast<unsigned long>(s.workingSet),
          s.handles.c_str(), s.gdiObjects.c_str(), s.userObjects.c_str(),
          winetest::RemoteTree(tarmelon.LeftTree()).Count());
    }
  }

  // Growth from the sample at build 50, once the program's caches and heaps have settled.
  double growth = 0;
  std::size_t steps = 0;
  std::string growthText = "n/a";
  if (samples.size() >= 2 && samples.front().build == SampleEvery) {
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    growth = (static_cast<double>(last.privateBytes) - static_cast<double>(first.privateBytes)) /
             (last.build - first.build);
    for (std::size_t i = 1; i < samples.size(); ++i)
      steps += samples[i].privateBytes > samples[i - 1].privateBytes;
    char text[128];
    std::snprintf(text, sizeof text, "%+.1f B/build after build %d (%lu -> %lu, grew in %u of %u intervals)",
                  growth, first.build, static_cast<unsigned long>(first.privateBytes),
                  static_cast<unsigned long>(last.privateBytes), static_cast<unsigned>(steps),
                  static_cast<unsigned>(samples.size() - 1));
    growthText = text;
  }
  const bool leaks = growth > GrowthLimit && steps > 1;
  std::vector<double> sorted = milliseconds;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
  const double slowest = sorted.empty() ? 0 : sorted.back();
  std::printf(
      "soak: %d builds, %d crashes, %d error boxes, %d stuck, private bytes %s, slowest build %.0f ms = %.1f "
      "x median %.0f ms\n",
      done, crashes, errorBoxes, stuck, growthText.c_str(), slowest, median > 0 ? slowest / median : 0.0,
      median);
  return crashes || errorBoxes || stuck || leaks ? 1 : 0;
}
