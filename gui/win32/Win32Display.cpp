// The display answers kept between the system's announcements of change.
#include "gui/win32/Win32Display.h"

#include <map>
#include <tuple>
#include <utility>

#include "gui/win32/Win32Dpi.h"

namespace gui::win32 {
namespace {

struct Kept {
  std::optional<TSize> screen;
  // By the point asked about: a form asks at the place it is shown, which is mostly the same.
  std::map<std::pair<int, int>, TBounds> workAreas;
  std::map<std::tuple<DWORD, DWORD, int>, std::optional<TSize>> frames;
};

Kept& Answers() {
  static Kept kept;
  return kept;
}

// Only a program that shows forms at ever new places would reach it.
constexpr std::size_t KeptWorkAreas = 64;

}  // namespace

TSize ScreenSize() {
  std::optional<TSize>& screen = Answers().screen;
  if (!screen) screen = TSize{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return *screen;
}

TBounds WorkAreaAt(int x, int y) {
  auto& workAreas = Answers().workAreas;
  if (const auto found = workAreas.find({x, y}); found != workAreas.end()) return found->second;
  MONITORINFO info{};
  info.cbSize = sizeof info;
  TBounds area;
  if (GetMonitorInfoA(MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST), &info)) {
    const RECT& work = info.rcWork;
    area = {work.left, work.top, work.right - work.left, work.bottom - work.top};
  } else {
    const TSize screen = ScreenSize();
    area = {0, 0, screen.Width, screen.Height};
  }
  if (workAreas.size() == KeptWorkAreas) workAreas.clear();
  return workAreas.emplace(std::make_pair(x, y), area).first->second;
}

std::optional<TSize> FrameSize(DWORD style, DWORD exStyle, int pixelsPerInch) {
  auto& frames = Answers().frames;
  const auto key = std::make_tuple(style, exStyle, pixelsPerInch);
  if (const auto found = frames.find(key); found != frames.end()) return found->second;
  RECT frame{0, 0, 0, 0};
  std::optional<TSize> size;
  if (AdjustFrameForDpi(frame, style, exStyle, pixelsPerInch) ||
      (pixelsPerInch == SystemPixelsPerInch() && AdjustWindowRectEx(&frame, style, FALSE, exStyle)))
    size = TSize{frame.right - frame.left, frame.bottom - frame.top};
  return frames.emplace(key, size).first->second;
}

void NoteSystemChange(UINT message) {
  if (message == WM_DISPLAYCHANGE || message == WM_SETTINGCHANGE || message == WM_THEMECHANGED)
    Answers() = Kept{};
}

}  // namespace gui::win32
