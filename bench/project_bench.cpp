// Reading and writing a 10,000-item project, with the peak heap in use
// during one read or write (a counting allocator) and the process's peak
// resident size (getrusage).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "core/model/menu_tree.h"
#include "core/model/records.h"
#include "core/model/tree_structure_commands.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"

namespace {

// Bytes currently held through the replaced operator new, and the highest level reached since
// PeakHeapMegabytes last reset it.
std::atomic<long long> gHeapNow{0};
std::atomic<long long> gHeapPeak{0};

// Adds the usable size malloc reports rather than the requested size, which is the same amount
// operator delete subtracts. A failed compare-exchange reloads peak, so the loop ends as soon as
// the stored peak is at least now.
void CountAlloc(void* p) {
    if (!p) return;
    long long now = gHeapNow += (long long)malloc_usable_size(p);
    long long peak = gHeapPeak.load();
    while (now > peak && !gHeapPeak.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// A zero-byte request becomes one byte so that each call gets its own pointer. A failed malloc
// throws bad_alloc, as operator new must.
void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    CountAlloc(p);
    return p;
}
// operator new above takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    // Subtracts the same usable size CountAlloc added, so gHeapNow falls back once the memory is
    // freed.
    if (p) gHeapNow -= (long long)malloc_usable_size(p);
    std::free(p);
}
#pragma GCC diagnostic pop
// The sized form ignores the size passed in and forwards to the unsized one, so both forms
// subtract the usable size.
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using namespace qv;

constexpr int kItems = 10000;

// 100 top-level items, each opening a sub-menu of 99 items: 10,000 items.
void BuildBigMenu(MenuTree& tree) {
    // The tree is cleared first and the top gets the global record. A single counter numbers every
    // item and group record in the order they are made.
    ClearTree(tree);
    tree.setText(tree.top(), colProperties, DefaultGlobalRecord());
    IdCounter counter = 0;
    for (int i = 0; i < kItems / 100; ++i) {
        MenuNode* owner = tree.appendChild(tree.top());
        tree.setText(owner, colProperties, DefaultItemRecord("0", "Item " + std::to_string(i), counter));
        tree.setText(owner, colGroupProperties, DefaultGroupRecord(counter));
        for (int j = 0; j < 99; ++j) {
            MenuNode* sub = tree.appendChild(owner);
            tree.setText(sub, colProperties,
                         DefaultItemRecord("0", "Sub item " + std::to_string(j), counter));
        }
    }
}

std::string BigProjectFile() {
    // Builds and saves the project only on the first call. The file name includes the process id.
    static const std::string path = [] {
        MenuTree tree;
        BuildBigMenu(tree);
        std::string p = "/tmp/quorvane_bench_" + std::to_string(::getpid()) + ".qvx";
        SaveProjectTo(p, tree, {"images/", "js/", ""}, false);
        return p;
    }();
    return path;
}

// Heap in use above the level at the start, at its highest during body().
template <typename Body>
double PeakHeapMegabytes(Body&& body) {
    // Resetting the peak to the current level makes the result the rise above that level during
    // body(). For example, a base of 40 MB and a high point of 52 MB inside body() give 12.
    const long long base = gHeapNow.load();
    gHeapPeak = base;
    body();
    return double(gHeapPeak.load() - base) / (1024.0 * 1024.0);
}

double MaxResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, hence the division by 1024. It is the peak for the whole
    // process so far, not the current size.
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_ReadProject(benchmark::State& state) {
    const std::string path = BigProjectFile();
    double peak = 0;
    for (auto _ : state) {
        MenuTree tree;
        ProjectPaths paths;
        IdCounter counter = 0;
        peak = PeakHeapMegabytes([&] { RestoreTree(path, tree, paths, counter); });
        // The top node counts too, hence kItems + 1.
        if (tree.count() != kItems + 1) state.SkipWithError("wrong item count");
        benchmark::DoNotOptimize(counter);
    }
    // Holds the peak from the last iteration only.
    state.counters["peak_heap_MB"] = peak;
    state.counters["max_rss_MB"] = MaxResidentMegabytes();
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

void BM_BuildProjectText(benchmark::State& state) {
    MenuTree tree;
    BuildBigMenu(tree);
    double peak = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        peak = PeakHeapMegabytes([&] {
            std::string text = BuildProjectText(tree, {"images/", "js/", ""}, false);
            bytes = text.size();
            benchmark::DoNotOptimize(text);
        });
    }
    state.counters["peak_heap_MB"] = peak;
    state.counters["file_MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["max_rss_MB"] = MaxResidentMegabytes();
}
BENCHMARK(BM_BuildProjectText)->Unit(benchmark::kMillisecond);

// The whole save: text, temporary file, flush to disk, rename.
void BM_SaveProject(benchmark::State& state) {
    MenuTree tree;
    BuildBigMenu(tree);
    const std::string path = "/tmp/quorvane_bench_save_" + std::to_string(::getpid()) + ".qvx";
    double peak = 0;
    for (auto _ : state)
        peak = PeakHeapMegabytes([&] { SaveProjectTo(path, tree, {"images/", "js/", ""}, false); });
    std::remove(path.c_str());
    state.counters["peak_heap_MB"] = peak;
    state.counters["max_rss_MB"] = MaxResidentMegabytes();
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

// The template form is written with empty paths and the template flag set.
void BM_SaveTemplateForm(benchmark::State& state) {
    MenuTree tree;
    BuildBigMenu(tree);
    for (auto _ : state) benchmark::DoNotOptimize(BuildProjectText(tree, {}, true));
}
BENCHMARK(BM_SaveTemplateForm)->Unit(benchmark::kMillisecond);

}  // namespace
