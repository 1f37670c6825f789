// Stands in for the libFuzzer targets when no compiler offers libFuzzer:
// random bytes, truncated and mutated projects and pictures, a line of 1 MB
// and NUL bytes, all through the same checks. The seed is fixed so a failure
// can be repeated.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "fuzz_checks.h"
#include "support/image_fixtures.h"

namespace qv {
namespace {

std::string Example() {
    std::ifstream in(std::string(QUORVANE_SOURCE_DIR) + "examples/nested-menu.qvx", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Mutate(std::string s, std::mt19937& rng) {
    std::uniform_int_distribution<int> byte(0, 255);
    const char interesting[] = {',', '=', '\r', '\n', '\0', '1', '2', '3', '0', char(255), 44};
    int edits = 1 + int(rng() % 8);
    for (int i = 0; i < edits && !s.empty(); ++i) {
        size_t at = rng() % s.size();
        switch (rng() % 4) {
            case 0:
                s[at] = char(byte(rng));
                break;
            case 1:
                s[at] = interesting[rng() % sizeof interesting];
                break;
            case 2:
                s.erase(at, 1 + rng() % 16);
                break;
            case 3:
                s.insert(at, s.substr(rng() % s.size(), rng() % 64));
                break;
        }
    }
    return s;
}

TEST(RandomizedInput, ProjectReader) {
    std::mt19937 rng(20261213);
    const std::string example = Example();
    ASSERT_FALSE(example.empty());
    for (size_t cut = 0; cut <= example.size(); cut += 7) fuzz::CheckProjectReader(example.substr(0, cut));
    for (int i = 0; i < 3000; ++i) fuzz::CheckProjectReader(Mutate(example, rng));
    for (int i = 0; i < 500; ++i) {
        std::string noise(rng() % 512, '\0');
        for (char& c : noise) c = char(rng());
        fuzz::CheckProjectReader(noise);
    }
    fuzz::CheckProjectReader(example + "mi99=2," + std::string(1 << 20, 'x') + "\r\n");
    fuzz::CheckProjectReader(std::string(1 << 20, ','));
    fuzz::CheckProjectReader("[menu]\r\n" + std::string(4096, '\0'));
}

TEST(RandomizedInput, ImageSizeReader) {
    std::mt19937 rng(7);
    const std::string seeds[] = {std::string(1, '\0') + testing::GifBytes(16, 8),
                                 std::string(1, '\1') + testing::PngBytes(70000, 20),
                                 std::string(1, '\2') + testing::JpegBytes(640, 480)};
    for (const std::string& seed : seeds) {
        for (size_t cut = 0; cut <= seed.size(); ++cut) fuzz::CheckImageSizeReader(seed.substr(0, cut));
        for (int i = 0; i < 3000; ++i) fuzz::CheckImageSizeReader(Mutate(seed, rng));
    }
    fuzz::CheckImageSizeReader("\2" + std::string("\xFF\xD8") + std::string(1 << 20, '\xFF'));
}

std::string Seed(const std::string& target, const std::string& name) {
    std::ifstream in(std::string(QUORVANE_SOURCE_DIR) + "fuzz/seeds/" + target + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(RandomizedInput, ScriptWriter) {
    std::mt19937 rng(11);
    for (const char* name : {"nested-menu.qvx", "hostile-fields.qvx"}) {
        const std::string seed = Seed("script_writer_fuzz", name);
        ASSERT_FALSE(seed.empty()) << name;
        for (size_t cut = 0; cut <= seed.size(); cut += 13) fuzz::CheckScriptWriter(seed.substr(0, cut));
        for (int i = 0; i < 1500; ++i) fuzz::CheckScriptWriter(Mutate(seed, rng));
    }
}

TEST(RandomizedInput, PageInsertion) {
    std::mt19937 rng(13);
    for (const char* name : {"page", "past-end", "no-head"}) {
        const std::string seed = Seed("page_insertion_fuzz", name);
        ASSERT_FALSE(seed.empty()) << name;
        for (size_t cut = 0; cut <= seed.size(); ++cut) fuzz::CheckPageInsertion(seed.substr(0, cut));
        for (int i = 0; i < 3000; ++i) fuzz::CheckPageInsertion(Mutate(seed, rng));
    }
}

TEST(RandomizedInput, LangFile) {
    std::mt19937 rng(9);
    const std::string seed =
        "\xEF\xBB\xBF[Language]\r\nCurrent=de.ini\r\nTop|Middle|Bottom|=Oben|Mitte|Unten\r\n"
        "Line one.\\r\\nLine two=Zeile eins.\\r\\nZeile zwei\r\n[list]\r\nDeutsch=de.ini\r\n";
    for (size_t cut = 0; cut <= seed.size(); ++cut) fuzz::CheckLangFile(seed.substr(0, cut));
    for (int i = 0; i < 5000; ++i) fuzz::CheckLangFile(Mutate(seed, rng));
    fuzz::CheckLangFile("[Language]\n" + std::string(1 << 20, '=') + "\n");
    fuzz::CheckLangFile("[Language]\nk=" + std::string(1 << 20, '\\') + "\n" + std::string(4096, '\0'));
}

TEST(RandomizedInput, MenuImport) {
    std::mt19937 rng(20261213);
    for (const char* name : {"blog-press.html", "bootstrap-navbar.html", "sitemap.xml"}) {
        std::ifstream in(std::string(QUORVANE_SOURCE_DIR) + "tests/core/import/pages/" + name, std::ios::binary);
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(page.empty()) << name;
        for (size_t cut = 0; cut <= page.size(); cut += 97) fuzz::CheckMenuImport(page.substr(0, cut));
        for (int i = 0; i < 300; ++i) fuzz::CheckMenuImport(Mutate(page, rng));
    }
}

}  // namespace
}  // namespace qv
