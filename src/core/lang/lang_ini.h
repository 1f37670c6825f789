#pragma once
// The INI text of language and control files: sections in square brackets,
// lines key=value. Keys are kept exactly as written (a key may hold "/", "\"
// or any other character but "=") and are looked up without regard to ASCII
// letter case; blanks around keys and values do not count. Reading never
// fails: lines that are neither a section nor a key=value line inside a
// section are skipped, and a missing file is simply empty.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv {

// A language file is a few dozen KB and its longest text a few hundred
// bytes; a file or text far beyond that is a broken or hostile file, which
// would only slow every window down.
inline constexpr size_t kMaxLangFileBytes = 4 * 1024 * 1024;
inline constexpr size_t kMaxLangTextBytes = 4 * 1024;

// Where the reader tells about what it refused ("" path for parsed text).
using LangLogFn = std::function<void(const std::string& message)>;

class LangIniFile {
public:
    LangIniFile() = default;
    // Loads path; a file that cannot be read leaves the object empty. A file
    // larger than kMaxLangFileBytes is not read at all (empty, not loaded),
    // and a line whose key or value is longer than kMaxLangTextBytes is
    // skipped, so those texts stay English; each refusal is one line to log.
    explicit LangIniFile(std::string path, const LangLogFn& log = {});

    // Replaces the contents by the parsed text (a leading UTF-8 byte-order
    // mark is skipped); over-long lines are skipped as above.
    void parse(std::string_view text, const LangLogFn& log = {});
    std::string text() const;

    const std::string& path() const { return path_; }
    bool loaded() const { return loaded_; }

    // The value of key in section, or fallback when either is missing. The
    // first of several lines with the same key counts.
    std::string read(std::string_view section, std::string_view key, const std::string& fallback) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    // Sets key in section, replacing an existing value (its key keeps its spelling).
    void write(std::string_view section, std::string_view key, std::string_view value);
    // The lines of a section in file order, each as key and value.
    std::vector<std::pair<std::string, std::string>> section(std::string_view name) const;

    // Writes the text to path() through a temporary file; false with error on failure.
    bool save(std::string& error) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> lines;
        std::unordered_map<std::string, size_t> index;  // lower-case key -> first line
    };
    Section* find(std::string_view name);
    const Section* find(std::string_view name) const;
    Section& sectionFor(std::string_view name);

    std::string path_;
    bool loaded_ = false;
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionIndex_;  // lower-case name -> section
};

}  // namespace qv
