// The cost of the tree builds as the system grows: time per thread and peak memory per node
// of "First Task" and "Last Task" on a scripted system whose threads have two windows each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "app/Tarmelon1.h"
#include "gui/Application.h"
#include "gui/memory/MemoryBackend.h"
#include "system/scripted/ScriptedSystem.h"

namespace {

// Bytes allocated and not yet freed, and the most there were since the last reset.
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;

void ResetPeak() { peakBytes = liveBytes; }

constexpr sys::ThreadId FirstThread = 1000;
constexpr int ThreadsPerProcess = 8;

void AddThreads(sys::ScriptedSystem& system, sys::ThreadId from, int count) {
  for (int i = 0; i < count; ++i) {
    const sys::ThreadId thread = from + static_cast<sys::ThreadId>(i);
    system.AddThread(thread, 0x80000000u + thread / ThreadsPerProcess);
    for (sys::Hwnd w = 0; w < 2; ++w)
      system.AddWindow(0x100000 + thread * 8 + w * 4, thread).title = "Window";
  }
}

struct Program {
  explicit Program(int threads) {
    system.RecordCalls(false);
    AddThreads(system, FirstThread, threads);
    gui::Application->CreateForm(form);
  }
  sys::ScriptedSystem system;
  sys::ChosenSystem chosen{system};
  gui::MemoryApplication app;
  TForm1* form = nullptr;
};

void ReportPerNode(benchmark::State& state, const gui::TTreeView& tree, std::size_t before) {
  state.counters["threads"] = static_cast<double>(state.range(0));
  state.counters["time_per_thread"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_bytes_per_node"] =
      static_cast<double>(peakBytes - before) / static_cast<double>(tree.Items().Count());
}

void FirstTask(benchmark::State& state) {
  Program program(static_cast<int>(state.range(0)));
  const std::size_t before = liveBytes;
  ResetPeak();
  for (auto _ : state) program.form->Button4Click(program.form->Button4);
  ReportPerNode(state, *program.form->ListaTask, before);
}

// "Only" ticked, half of the system's threads in the baseline and half started since.
void LastTaskOnly(benchmark::State& state) {
  const int half = static_cast<int>(state.range(0)) / 2;
  Program program(half);
  program.form->Button4Click(program.form->Button4);
  AddThreads(program.system, FirstThread + static_cast<sys::ThreadId>(half), half);
  const std::size_t before = liveBytes;
  ResetPeak();
  for (auto _ : state) program.form->Button1Click(program.form->Button1);
  ReportPerNode(state, *program.form->ListaTask1, before);
}

BENCHMARK(FirstTask)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LastTaskOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

// Every allocation of the benchmark goes through these, so the peak is exact.
void* operator new(std::size_t size) {
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
  if (!block) throw std::bad_alloc();
  *block = size;
  liveBytes += size;
  if (liveBytes > peakBytes) peakBytes = liveBytes;
  return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
  if (!pointer) return;
  auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
  liveBytes -= *block;
  std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }

BENCHMARK_MAIN();
