// The reading half of a tree build on its own: which calls it makes for each thread it
// yields, what it leaves out, how far it tells it has got, and what it asks nothing for when
// a record cannot be made.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FailingRecords.h"
#include "app/TaskReader.h"
#include "gui/memory/MemoryBackend.h"
#include "system/scripted/ScriptedSystem.h"

namespace {

using ::testing::ElementsAre;
using Texts = std::vector<std::string>;

Texts WindowQueries(const std::string& window) {
  return {"GetClassNameA(" + window + ", 30)",  "GetWindowTextA(" + window + ", 30)",
          "GetWindowLongA(" + window + ", -8)", "GetParent(" + window + ")",
          "IsWindowVisible(" + window + ")",    "IsIconic(" + window + ")",
          "GetClassLongA(" + window + ", -14)"};
}

Texts Joined(std::initializer_list<Texts> parts) {
  Texts all;
  for (const Texts& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class TaskReaderTest : public ::testing::Test {
 protected:
  TaskReader Reader(RecordFactory& factory) {
    return TaskReader(
        system, system, system, factory,
        [this](const sys::ThreadEntry& entry) {
          asked.push_back(entry.th32ThreadID);
          return entry.th32ThreadID == leftOut;
        },
        [this](const std::string& message) {
          reports.push_back(message + " after " + system.Calls().back());
        },
        [this](const WalkProgress& progress) {
          steps.push_back(std::to_string(progress.threadsWalked) + "/" + std::to_string(progress.threads) +
                          " " + std::to_string(progress.windowsRead) + "/" +
                          std::to_string(progress.windows));
        });
  }

  sys::ScriptedSystem system;
  gui::MemoryApplication app;  // makes the copies of class icons
  RecordFactory records;
  sys::ThreadId leftOut = 0;
  std::vector<sys::ThreadId> asked;
  Texts reports;
  Texts steps;  // "threads walked/threads windows read/windows" after each item
};

// The hidden IME windows that the scripted system gives each thread with its first window,
// counted down from 0xFFFF0000 in the order the threads got theirs.
const std::string ImeWindow20 = "4294901756";
const std::string ImeWindow21 = "4294901752";
const std::string ImeWindow30 = "4294901748";

TEST_F(TaskReaderTest, YieldsEachThreadOnceItsWindowListAndEveryWindowAreRead) {
  system.AddThread(20, 10);
  system.AddWindow(0x500, 20).classIcon = 0x71;
  system.AddWindow(0x504, 20);  // on top of 0x500 and the thread's IME window, so listed first
  system.AddThread(21, 10);
  system.AddWindow(0x600, 21);
  system.AddThread(30, 11);
  system.AddWindow(0x700, 30);
  leftOut = 21;

  TaskReader reader = Reader(records);
  std::optional<ThreadRead> first = reader.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(system.Calls(), Joined({{"GetSystemTimeAsFileTime()", "CreateToolhelp32Snapshot(4, 0)",
                                     "Thread32First(4, 28)", "Thread32Next(4, 28)", "Thread32Next(4, 28)",
                                     "Thread32Next(4, 28)", "CloseHandle(4)", "EnumThreadWindows(20)"},
                                    WindowQueries("1284"),
                                    WindowQueries("1280"),
                                    WindowQueries(ImeWindow20)}));
  EXPECT_EQ(first->record->Entry.th32ThreadID, 20u);
  ASSERT_EQ(first->windows.size(), 3u);
  EXPECT_EQ(first->windows[1].record->Handle, 0x500u);
  ASSERT_NE(first->windows[1].classIconCopy, nullptr);
  EXPECT_EQ(first->windows[1].classIconCopy->Handle(), app.Backend().IconCopies().at(0));
  EXPECT_EQ(app.Backend().PictureOf(first->windows[1].classIconCopy->Handle()), "icon 113");
  EXPECT_EQ(first->windows[0].classIconCopy, nullptr) << "no class icon, no copy";

  system.ClearCalls();
  std::optional<ThreadRead> second = reader.Next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->record->Entry.th32ThreadID, 30u);
  EXPECT_EQ(system.Calls(),
            Joined({{"EnumThreadWindows(30)"}, WindowQueries("1792"), WindowQueries(ImeWindow30)}))
      << "nothing is asked about the thread left out";

  system.ClearCalls();
  EXPECT_FALSE(reader.Next());
  EXPECT_FALSE(reader.Next());
  EXPECT_TRUE(system.Calls().empty()) << "the entries were read, and the snapshot closed, once at the start";
  EXPECT_THAT(asked, ElementsAre(20, 21, 30));
  EXPECT_TRUE(reports.empty());
  EXPECT_THAT(steps, ElementsAre("0/3 1/3", "0/3 2/3", "0/3 3/3", "1/3 0/0", "2/3 0/0", "2/3 1/2", "2/3 2/2",
                                 "3/3 0/0"))
      << "after each window of a thread and after each thread, the one left out included";
}

TEST_F(TaskReaderTest, ARecordThatCannotBeMadeIsReportedAtOnceAndNothingIsAskedForIt) {
  for (const sys::ThreadId thread : {20u, 21u}) system.AddThread(thread, 10);
  for (const sys::Hwnd window : {0x500u, 0x600u, 0x604u}) system.AddWindow(window, window < 0x600 ? 20 : 21);
  FailingRecords failing;
  failing.failThreadRecord = 1;
  failing.failWindowRecord = 1;

  TaskReader reader = Reader(failing);
  std::optional<ThreadRead> thread = reader.Next();
  ASSERT_TRUE(thread);
  EXPECT_EQ(thread->record->Entry.th32ThreadID, 21u);
  ASSERT_EQ(thread->windows.size(), 2u);
  EXPECT_EQ(thread->windows[0].record->Handle, 0x600u) << "0x604, on top, was listed first";
  EXPECT_EQ(system.Calls(),
            Joined({{"GetSystemTimeAsFileTime()", "CreateToolhelp32Snapshot(4, 0)", "Thread32First(4, 28)",
                     "Thread32Next(4, 28)", "Thread32Next(4, 28)", "CloseHandle(4)", "EnumThreadWindows(21)"},
                    WindowQueries("1536"),
                    WindowQueries(ImeWindow21)}));
  EXPECT_THAT(reports, ElementsAre("eror0 after CloseHandle(4)", "eror1 after EnumThreadWindows(21)"));
}

}  // namespace
