// Republishing a menu into a whole web site: 1,000 and 10,000 pages of
// 20 KB, each holding the menu's block, on the disk under /tmp. Every
// iteration publishes a changed menu, so every page is read, changed and
// written again (under its lock, through a temporary file and a rename).
// Counters: pages per second and the process's peak resident memory, which
// must not grow with the number of pages (pages are visited one at a time).
//
//   build/bench/site_update_bench          (or --benchmark_filter=/10000)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/publish/menu_block.h"
#include "core/publish/site_update.h"

namespace {

using namespace qv;
namespace fs = std::filesystem;

MenuCode Menu(int version) {
    MenuCode code;
    code.name = "site.qvx";
    code.scriptPath = "js";
    code.script.push_back("BuildLayer('v','','','','250','250','','','','1','2','1px Solid #ACA899')");
    for (int i = 1; i <= 30; ++i)
        code.script.push_back("SwapDiv('kxe" + std::to_string(i) + "','kxe0','Item " + std::to_string(i) +
                              " v" + std::to_string(version) + "',_,_,_,_,_,_,_,_,'index.htm')");
    code.script.push_back("HideDiv();");
    return code;
}

// A 20 KB page holding the menu's blocks.
std::string Page() {
    std::string text = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>Page</title>\r\n</head>\r\n<body>\r\n\r\n";
    while (text.size() < 20 * 1024 - 3000)
        text += "<p>Some ordinary text of a web page, with a <a href=\"other.htm\">link</a> in it.</p>\r\n";
    text += "</body>\r\n</html>\r\n";
    BlockPlacement at{6, 0};
    PagePublishOptions options;
    options.placement = &at;
    return PublishIntoPage(text, Menu(0), options).text;
}

long PeakRssKb() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_UpdateSite(benchmark::State& state) {
    const int pages = int(state.range(0));
    const fs::path site = fs::path("/tmp") / ("qv_bench_site_" + std::to_string(::getpid()));
    fs::remove_all(site);
    const std::string page = Page();
    for (int i = 0; i < pages; ++i) {
        const fs::path folder = site / ("section" + std::to_string(i / 100));
        if (i % 100 == 0) fs::create_directories(folder);
        std::ofstream(folder / ("page" + std::to_string(i) + ".htm"), std::ios::binary) << page;
    }
    int version = 0;
    SiteSummary summary;
    for (auto _ : state) {
        std::string error;
        const MenuCode code = Menu(++version);
        if (!UpdateSitePages(site.string(), code, nullptr, summary, error) || summary.updated != size_t(pages)) {
            state.SkipWithError(("not every page was updated: " + SiteSummaryLine(summary) + error).c_str());
            break;
        }
    }
    state.counters["pages_per_s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_rss_kb"] = double(PeakRssKb());
    fs::remove_all(site);
}

BENCHMARK(BM_UpdateSite)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace
