// Putting a menu into a 5 MB web page: body code and head tag on the lines
// in memory, and the whole load, insert and save cycle of a page file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "core/publish/page_lines.h"
#include "core/publish/script_tags.h"
#include "core/support/file_io.h"

namespace {

using namespace qv;

// Paragraphs, each with a non-ASCII character, are appended until the text reaches 5 MiB. The
// closing tags are added after that, so the page ends up slightly larger.
std::string FiveMegabytePage() {
    std::string text = "<html><head><title>Big</title></head>\r\n<body>\r\n";
    int n = 0;
    while (text.size() < 5 * 1024 * 1024)
        text += "<p>Paragraph " + std::to_string(n++) + ": some ordinary text of a web page, é, and more.</p>\r\n";
    return text + "</body></html>\r\n";
}

const std::vector<std::string> kScript = {"BuildLayer('v','','')", "SwapDiv('kxe1','','Home')", "HideDiv();"};

// Copying the original page is paused out of the timing, so each iteration measures only inserting
// the body code at the middle line, column 3, and then the head tag into a fresh copy.
void BM_InsertIntoFiveMegabytePage_InMemory(benchmark::State& state) {
    const PageLines original = PageLinesOfText(FiveMegabytePage());
    const long middle = long(original.size() / 2);
    for (auto _ : state) {
        state.PauseTiming();
        PageLines page = original;
        state.ResumeTiming();
        InsertBodyCode(page, kScript, middle, 3);
        benchmark::DoNotOptimize(InsertHeadTag(page, ScriptTag("js")));
    }
}

// Writing the page file is untimed and restores the original content before every iteration. The
// timed part loads the page, inserts into it and saves it over the same path.
void BM_InsertIntoFiveMegabytePage_LoadInsertSave(benchmark::State& state) {
    const std::string path = "/tmp/qv_bench_page_" + std::to_string(::getpid()) + ".htm";
    const std::string text = FiveMegabytePage();
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        WriteFileAtomically(path, text, error);
        state.ResumeTiming();
        PageLines page;
        LoadPage(path, page, error);
        InsertBodyCode(page, kScript, long(page.size() / 2), 3);
        InsertHeadTag(page, ScriptTag("js"));
        SavePage(path, page, error);
    }
    std::remove(path.c_str());
}

BENCHMARK(BM_InsertIntoFiveMegabytePage_InMemory)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_InsertIntoFiveMegabytePage_LoadInsertSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
