// Reference search of the script writer: the indexed search against the
// straightforward one, on a large look-alike menu and on a menu whose items
// all differ in at least three fields; plus the whole writer on both.
#include <benchmark/benchmark.h>

#include "bench_menus.h"
#include "core/script/script_writer.h"
#include "core/script/reference_index.h"
#include "find_reference_baseline.h"

namespace {

using namespace qv;

constexpr size_t kItemEarlyChoice = 56;

std::vector<std::string> Normalized(const std::vector<std::string>& items) {
    ScriptWriterSettings settings;
    settings.installFolder = "/opt/quorvane/";
    return TkxIniProjectFile::FromText(bench::ProjectTextOf(items), settings)->Items();
}

const std::vector<std::string>& LookAlike() {
    static const auto list = Normalized(bench::LookAlikeItems(10000));
    return list;
}
const std::vector<std::string>& Distinct() {
    static const auto list = Normalized(bench::DistinctItems(3000));
    return list;
}

void Indexed(benchmark::State& state, const std::vector<std::string>& list) {
    for (auto _ : state) {
        ReferenceIndex index(list, kItemEarlyChoice);
        long sum = 0;
        for (size_t i = 0; i < list.size(); ++i) sum += index.FindForEntry(i);
        benchmark::DoNotOptimize(sum);
    }
}

void Straightforward(benchmark::State& state, const std::vector<std::string>& list) {
    for (auto _ : state) {
        long sum = 0;
        for (const std::string& record : list) sum += baseline::FindReference(list, record, kItemEarlyChoice);
        benchmark::DoNotOptimize(sum);
    }
}

void WholeScript(benchmark::State& state, const std::vector<std::string>& items) {
    const std::string text = bench::ProjectTextOf(items);
    ScriptWriterSettings settings;
    settings.installFolder = "/opt/quorvane/";
    for (auto _ : state) benchmark::DoNotOptimize(TkxIniProjectFile::FromText(text, settings)->BuildScript());
}

void BM_FindReference_LookAlike10000_Indexed(benchmark::State& s) { Indexed(s, LookAlike()); }
void BM_FindReference_LookAlike10000_Baseline(benchmark::State& s) { Straightforward(s, LookAlike()); }
void BM_FindReference_Distinct3000_Indexed(benchmark::State& s) { Indexed(s, Distinct()); }
void BM_FindReference_Distinct3000_Baseline(benchmark::State& s) { Straightforward(s, Distinct()); }
void BM_WholeScript_LookAlike10000(benchmark::State& s) { WholeScript(s, bench::LookAlikeItems(10000)); }
void BM_WholeScript_Distinct3000(benchmark::State& s) { WholeScript(s, bench::DistinctItems(3000)); }

#define QV_REPEAT(b) BENCHMARK(b)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
QV_REPEAT(BM_FindReference_LookAlike10000_Indexed);
QV_REPEAT(BM_FindReference_LookAlike10000_Baseline);
QV_REPEAT(BM_FindReference_Distinct3000_Indexed);
BENCHMARK(BM_FindReference_Distinct3000_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
QV_REPEAT(BM_WholeScript_LookAlike10000);
QV_REPEAT(BM_WholeScript_Distinct3000);

}  // namespace
