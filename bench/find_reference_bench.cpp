// Reference search of the script writer: the indexed search against the
// straightforward one in the same run, on menus with the look of real ones
// (1,000 and 10,000 varied items), on a large look-alike menu, on a menu whose
// items all differ in at least three fields, and on the adversarial case of
// 100,000 items that share each value with exactly one other item; plus the
// whole writer (and the script command's work on a project file) on them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench_menus.h"
#include "core/script/reference_index.h"
#include "core/script/menu_script_writer.h"
#include "find_reference_baseline.h"

namespace {

using namespace qv;

// Both searches get this threshold. In the baseline, a candidate with at least this many equal
// fields is returned at once, but only when the list holds 1,000 records or more.
constexpr size_t kItemEarlyChoice = 56;

// Only the install folder is set and every other writer setting keeps its default, so every
// benchmark in this file writes with the same settings.
ScriptWriterSettings Settings() {
    ScriptWriterSettings settings;
    settings.installFolder = "/opt/quorvane/";
    return settings;
}

// Sends the generated items through a project text and the script writer's reader, so the searches
// run on the records as the writer returns them from items(), not as the generators built them.
std::vector<std::string> Normalized(const std::vector<std::string>& items) {
    return MenuScriptWriter::fromText(bench::ProjectTextOf(items), Settings())->items();
}

// The list is built on first use and kept for the whole run. It is built while the benchmark's
// arguments are evaluated, outside every timed loop, so the indexed and baseline benchmarks search
// the very same records.
const std::vector<std::string>& LookAlike() {
    static const auto list = Normalized(bench::LookAlikeItems(10000));
    return list;
}
const std::vector<std::string>& Distinct() {
    static const auto list = Normalized(bench::DistinctItems(3000));
    return list;
}
// Any count other than 1,000 gets the 10,000-item list. The first call builds both lists,
// whichever count it asks for.
const std::vector<std::string>& Varied(long count) {
    static const auto list1000 = Normalized(bench::VariedItems(1000));
    static const auto list10000 = Normalized(bench::VariedItems(10000));
    return count == 1000 ? list1000 : list10000;
}
// Any count other than 10,000 gets the 100,000-item list. The first call builds both lists,
// outside any timed loop.
const std::vector<std::string>& Paired(long count) {
    static const auto list10000 = Normalized(bench::PairedItems(10000));
    static const auto list100000 = Normalized(bench::PairedItems(100000));
    return count == 10000 ? list10000 : list100000;
}

// The index is built inside each iteration, so its construction is timed together with one lookup
// per entry. Summing the results and passing the sum to DoNotOptimize keeps the searches from
// being dropped.
void Indexed(benchmark::State& state, const std::vector<std::string>& list) {
    for (auto _ : state) {
        ReferenceIndex index(list, kItemEarlyChoice);
        long sum = 0;
        for (size_t i = 0; i < list.size(); ++i) sum += index.findForEntry(i);
        benchmark::DoNotOptimize(sum);
    }
}

// Each record is searched for in the whole list. The baseline stops at the first text equal to the
// record, so when the records are distinct, record i compares itself only with the i records
// before it.
void Straightforward(benchmark::State& state, const std::vector<std::string>& list) {
    for (auto _ : state) {
        long sum = 0;
        for (const std::string& record : list) sum += baseline::FindReference(list, record, kItemEarlyChoice);
        benchmark::DoNotOptimize(sum);
    }
}

// The straightforward search with every record split once, for lists where
// splitting each candidate anew would take minutes.
void StraightforwardPresplit(benchmark::State& state, const std::vector<std::string>& list) {
    // Splitting happens once, before the timed loop, so only the field comparisons are measured.
    std::vector<Fields> split;
    for (const std::string& record : list) split.push_back(SplitRecord(record));
    for (auto _ : state) {
        long sum = 0;
        for (size_t i = 0; i < list.size(); ++i) sum += baseline::FindReferenceSplit(list, split, i, kItemEarlyChoice);
        benchmark::DoNotOptimize(sum);
    }
}

// The project text is built once. Each iteration then parses it and builds the whole script, so
// reading the project is timed along with the search and the output.
void WholeScript(benchmark::State& state, const std::vector<std::string>& items) {
    const std::string text = bench::ProjectTextOf(items);
    for (auto _ : state) benchmark::DoNotOptimize(MenuScriptWriter::fromText(text, Settings())->buildScript());
}

// What the script command does after start-up: read the project file and
// write the script, line by line with CR LF.
void ScriptCommand(benchmark::State& state, const std::vector<std::string>& items) {
    // The file is written once before timing. Each iteration reads it by path and writes the
    // script into a string stream in memory.
    const std::string path = (std::filesystem::temp_directory_path() / "qv-bench-script-command.qvx").string();
    std::ofstream(path, std::ios::binary) << bench::ProjectTextOf(items);
    for (auto _ : state) {
        MenuScriptWriter writer(path, Settings());
        std::ostringstream out;
        writer.saveToStream(out);
        benchmark::DoNotOptimize(out.str().size());
    }
    std::remove(path.c_str());
}

// The baseline that splits every candidate anew runs only on the smaller lists. The 10,000-item
// varied and paired lists use the presplit baseline, and the 100,000-item paired list has no
// baseline.
void BM_FindReference_Varied1000_Indexed(benchmark::State& s) { Indexed(s, Varied(1000)); }
void BM_FindReference_Varied1000_Baseline(benchmark::State& s) { Straightforward(s, Varied(1000)); }
void BM_FindReference_Varied10000_Indexed(benchmark::State& s) { Indexed(s, Varied(10000)); }
void BM_FindReference_Varied10000_BaselinePresplit(benchmark::State& s) { StraightforwardPresplit(s, Varied(10000)); }
void BM_FindReference_LookAlike10000_Indexed(benchmark::State& s) { Indexed(s, LookAlike()); }
void BM_FindReference_LookAlike10000_Baseline(benchmark::State& s) { Straightforward(s, LookAlike()); }
void BM_FindReference_Distinct3000_Indexed(benchmark::State& s) { Indexed(s, Distinct()); }
void BM_FindReference_Distinct3000_Baseline(benchmark::State& s) { Straightforward(s, Distinct()); }
void BM_FindReference_Paired10000_Indexed(benchmark::State& s) { Indexed(s, Paired(10000)); }
void BM_FindReference_Paired10000_BaselinePresplit(benchmark::State& s) { StraightforwardPresplit(s, Paired(10000)); }
void BM_FindReference_Paired100000_Indexed(benchmark::State& s) { Indexed(s, Paired(100000)); }
// These take the raw generated items rather than the normalized lists, because they time the
// reading of the project text themselves. The items are generated before the timed loop.
void BM_WholeScript_Varied1000(benchmark::State& s) { WholeScript(s, bench::VariedItems(1000)); }
void BM_WholeScript_Varied10000(benchmark::State& s) { WholeScript(s, bench::VariedItems(10000)); }
void BM_ScriptCommand_Varied10000(benchmark::State& s) { ScriptCommand(s, bench::VariedItems(10000)); }
void BM_WholeScript_LookAlike10000(benchmark::State& s) { WholeScript(s, bench::LookAlikeItems(10000)); }
void BM_WholeScript_Distinct3000(benchmark::State& s) { WholeScript(s, bench::DistinctItems(3000)); }
void BM_WholeScript_Paired100000(benchmark::State& s) { WholeScript(s, bench::PairedItems(100000)); }

// QV_REPEAT runs five repetitions with as many iterations as the library chooses. QV_ONCE runs
// exactly one iteration per repetition, reps times, for the slow cases. Both report only the
// aggregates across repetitions.
#define QV_REPEAT(b) BENCHMARK(b)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
#define QV_ONCE(b, reps) \
    BENCHMARK(b)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(reps)->ReportAggregatesOnly(true)
QV_REPEAT(BM_FindReference_Varied1000_Indexed);
QV_REPEAT(BM_FindReference_Varied1000_Baseline);
QV_REPEAT(BM_FindReference_Varied10000_Indexed);
QV_ONCE(BM_FindReference_Varied10000_BaselinePresplit, 3);
QV_REPEAT(BM_FindReference_LookAlike10000_Indexed);
QV_REPEAT(BM_FindReference_LookAlike10000_Baseline);
QV_REPEAT(BM_FindReference_Distinct3000_Indexed);
QV_ONCE(BM_FindReference_Distinct3000_Baseline, 3);
QV_REPEAT(BM_FindReference_Paired10000_Indexed);
QV_ONCE(BM_FindReference_Paired10000_BaselinePresplit, 3);
QV_ONCE(BM_FindReference_Paired100000_Indexed, 3);
QV_REPEAT(BM_WholeScript_Varied1000);
QV_REPEAT(BM_WholeScript_Varied10000);
QV_REPEAT(BM_ScriptCommand_Varied10000);
QV_REPEAT(BM_WholeScript_LookAlike10000);
QV_REPEAT(BM_WholeScript_Distinct3000);
QV_ONCE(BM_WholeScript_Paired100000, 3);

}  // namespace
