// The scripted system's Z order of top-level windows, top first, with each thread's windows
// kept in the same order beside it: a thread's windows are listed, and a window is added or
// moved, without a walk over every window of the system.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "system/Types.h"

namespace sys {

struct ScriptedWindow;

class WindowOrder {
 public:
  // The window stays where it is as long as the order lives.
  void AddOnTop(Hwnd handle, ScriptedWindow& window);
  // Below insertAfter; HwndTop, or a window that is not in the order, puts it on top,
  // HwndBottom at the bottom.
  void Move(Hwnd window, Hwnd insertAfter);

  std::vector<Hwnd> All() const;
  bool HasWindowsOf(ThreadId thread) const { return byThread_.count(thread) != 0; }
  // Calls visit(handle, window) for each of the thread's windows in order.
  template <class Visit>
  void ForEachOfThread(ThreadId thread, Visit visit) const {
    const auto found = byThread_.find(thread);
    if (found != byThread_.end())
      for (const Placed& placed : found->second) visit(placed.handle, *placed.window);
  }

 private:
  // A window's place is a number, lower on top, with room left between neighbours so that a
  // move takes one new number; the order is renumbered in the rare case that there is none.
  using Place = std::int64_t;
  static constexpr Place Spacing = Place{1} << 16;
  struct Placed {
    Place place;
    Hwnd handle;
    ScriptedWindow* window;
  };
  struct Entry {
    Place place;
    ThreadId thread;
    ScriptedWindow* window;
  };

  void Put(Hwnd window, Place place);
  void Take(Hwnd window);
  void Renumber();

  std::map<Place, Hwnd> order_;
  // A thread has few windows: they sit together, by place.
  std::unordered_map<ThreadId, std::vector<Placed>> byThread_;
  std::unordered_map<Hwnd, Entry> entries_;
};

}  // namespace sys
