// Reading a thread snapshot with the windows of every thread.
#include "app/TaskReader.h"

#include <algorithm>
#include <array>
#include <new>

#include "system/DecimalText.h"
#include "system/WindowText.h"

namespace {

// The text a query writes into a zeroed buffer, up to its first NUL, with a blank for every
// control byte (below 32, and 127). Any program chooses its own titles and class names: a line
// end or a tab in one would give the saved tree lines and levels that the tree does not have,
// and an escape or a delete would act in the terminal that shows the file. Bytes from 128 on
// are letters of the ANSI code page.
template <class Query>
std::string ReadWindowText(Query query) {
  std::array<char, sys::WindowTextSize> buffer{};
  query(buffer.data(), sys::WindowTextSize);
  buffer.back() = '\0';
  std::string text = buffer.data();
  std::replace_if(
      text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; },
      ' ');
  return text;
}

sys::FileTime Now(sys::IClock& clock) {
  sys::FileTime now{};
  clock.GetSystemTimeAsFileTime(&now);
  return now;
}

}  // namespace

sys::Bool EnumHandles(sys::Hwnd window, std::intptr_t list) {
  reinterpret_cast<core::TStringList*>(list)->Add(sys::DecimalText(window));
  return 1;
}

double WalkProgress::Fraction() const {
  if (threads == 0) return 1;
  const double thread = windows == 0 ? 0 : static_cast<double>(windowsRead) / static_cast<double>(windows);
  return std::min(1.0, (static_cast<double>(threadsWalked) + thread) / static_cast<double>(threads));
}

TaskReader::TaskReader(sys::IToolHelp& toolHelp, sys::IClock& clock, sys::IWindowManager& windows,
                       RecordFactory& records, LeavesOut leavesOut, Report report, Between between)
    : windows_(windows),
      records_(records),
      leavesOut_(std::move(leavesOut)),
      report_(std::move(report)),
      between_(std::move(between)),
      snapshotTaken_(Now(clock)),
      snapshot_(toolHelp, sys::Th32csSnapThread, 0) {}

std::optional<ThreadRead> TaskReader::Next() {
  if (!entries_) ReadEntries();
  while (next_ < entries_->size()) {
    entry_ = (*entries_)[next_++];
    std::optional<ThreadRead> thread;
    if (!leavesOut_(entry_)) thread = ReadThread();
    Walked(0, 0);
    if (thread) return thread;
  }
  return std::nullopt;
}

// A snapshot is a copy taken at one moment: reading its entries ahead changes none of them.
void TaskReader::ReadEntries() {
  entries_.emplace();
  sys::ThreadEntry entry{};
  entry.dwSize = sizeof(sys::ThreadEntry);
  for (bool read = snapshot_.First(entry); read; read = snapshot_.Next(entry)) entries_->push_back(entry);
  snapshot_.Close();
}

void TaskReader::Walked(std::size_t windowsRead, std::size_t windows) {
  if (!between_) return;
  const std::size_t walked = windows == 0 ? next_ : next_ - 1;
  between_({walked, entries_->size(), windowsRead, windows});
}

std::optional<ThreadRead> TaskReader::ReadThread() {
  ThreadRead thread;
  try {
    thread.record = records_.NewThreadRecord(entry_);
  } catch (const std::bad_alloc&) {
    report_("eror0");
    return std::nullopt;
  }
  // Every window of the thread is collected before the first one is examined.
  threadWindows_.Clear();
  windows_.EnumThreadWindows(entry_.th32ThreadID, EnumHandles,
                             reinterpret_cast<std::intptr_t>(&threadWindows_));
  const std::vector<std::string>& handles = threadWindows_.Strings();
  thread.windows.reserve(handles.size());
  for (std::size_t index = 0; index < handles.size(); ++index) {
    if (std::optional<WindowRead> window = ReadWindow(sys::ParseDecimal(handles[index]).value_or(0)))
      thread.windows.push_back(std::move(*window));
    Walked(index + 1, handles.size());
  }
  return thread;
}

std::optional<WindowRead> TaskReader::ReadWindow(sys::Hwnd window) {
  WindowRead read;
  try {
    read.record = records_.NewWindowRecord();
  } catch (const std::bad_alloc&) {
    report_("eror1");
    return std::nullopt;
  }
  MyWindW& record = *read.record;
  record.Handle = window;
  record.ClassName =
      ReadWindowText([&](char* b, std::int32_t n) { return windows_.GetClassNameA(window, b, n); });
  record.Text =
      ReadWindowText([&](char* b, std::int32_t n) { return windows_.GetWindowTextA(window, b, n); });
  record.ID = static_cast<sys::Hwnd>(windows_.GetWindowLongA(window, sys::GwlHwndParent));
  record.HandleParent = windows_.GetParent(window);
  record.Visible = windows_.IsWindowVisible(window);
  record.State = windows_.IsIconic(window) ? "Minimize" : "Show Normal";
  record.Icon = windows_.GetClassLongA(window, sys::GclHIcon);
  if (record.Icon != 0) {
    read.classIconCopy = std::make_unique<gui::TIcon>();
    read.classIconCopy->AssignHandle(record.Icon);
  }
  return read;
}
