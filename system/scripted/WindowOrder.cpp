// The scripted system's Z order.
#include "system/scripted/WindowOrder.h"

#include <algorithm>
#include <iterator>

#include "system/WindowManager.h"
#include "system/scripted/ScriptedWindow.h"

namespace sys {
void WindowOrder::AddOnTop(Hwnd handle, ScriptedWindow& window) {
  entries_[handle] = Entry{0, window.thread, &window};
  Put(handle, order_.empty() ? 0 : order_.begin()->first - Spacing);
}

void WindowOrder::Move(Hwnd window, Hwnd insertAfter) {
  if (!entries_.count(window)) return;
  Take(window);
  const auto after =
      insertAfter == HwndTop || insertAfter == HwndBottom ? entries_.end() : entries_.find(insertAfter);
  if (insertAfter == HwndBottom) {
    Put(window, order_.empty() ? 0 : std::prev(order_.end())->first + Spacing);
  } else if (after == entries_.end() || after->first == window) {
    Put(window, order_.empty() ? 0 : order_.begin()->first - Spacing);
  } else {
    auto next = std::next(order_.find(after->second.place));
    if (next != order_.end() && next->first - after->second.place < 2) {
      Renumber();
      next = std::next(order_.find(after->second.place));
    }
    const Place above = after->second.place;
    Put(window, next == order_.end() ? above + Spacing : above + (next->first - above) / 2);
  }
}

std::vector<Hwnd> WindowOrder::All() const {
  std::vector<Hwnd> windows;
  windows.reserve(order_.size());
  for (const auto& placed : order_) windows.push_back(placed.second);
  return windows;
}

void WindowOrder::Put(Hwnd window, Place place) {
  Entry& entry = entries_.at(window);
  entry.place = place;
  order_.emplace(place, window);
  std::vector<Placed>& ofThread = byThread_[entry.thread];
  const auto below = std::find_if(ofThread.begin(), ofThread.end(),
                                  [place](const Placed& placed) { return placed.place > place; });
  ofThread.insert(below, Placed{place, window, entry.window});
}

void WindowOrder::Take(Hwnd window) {
  const Entry& entry = entries_.at(window);
  order_.erase(entry.place);
  std::vector<Placed>& ofThread = byThread_.at(entry.thread);
  ofThread.erase(std::find_if(ofThread.begin(), ofThread.end(),
                              [&](const Placed& placed) { return placed.place == entry.place; }));
}

void WindowOrder::Renumber() {
  const std::vector<Hwnd> windows = All();
  order_.clear();
  byThread_.clear();
  Place place = 0;
  for (Hwnd window : windows) Put(window, place += Spacing);
}

}  // namespace sys
