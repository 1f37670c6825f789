/*
 * Keeps INI text as ordered sections, each an ordered list of key and value lines with a
 * lower-case key index beside it, so lookups ignore ASCII case while text() writes keys back as
 * spelled. The constructor reads the file head and hands it to parse; read, hasKey and section
 * look up through find, while parse and write create missing sections through sectionFor. Both
 * indexes hold positions in the vectors rather than pointers, so growing a vector leaves them
 * valid.
 */
#include "core/lang/lang_ini.h"

#include "core/support/file_io.h"
#include "core/support/text.h"

namespace qv {

LangIniFile::LangIniFile(std::string path, const LangLogFn& log) : path_(std::move(path)) {
    std::string contents, error;
    // One byte more than allowed is enough to know the file is too large,
    // without reading all of it.
    if (path_.empty() || !ReadFileHead(path_, kMaxLangFileBytes + 1, contents, error)) return;
    if (contents.size() > kMaxLangFileBytes) {
        if (log)
            log("Language file \"" + path_ + "\" is larger than " + std::to_string(kMaxLangFileBytes) +
                " bytes and was not read; its texts stay English.");
        return;
    }
    parse(contents, log);
    loaded_ = true;
}

void LangIniFile::parse(std::string_view text, const LangLogFn& log) {
    sections_.clear();
    sectionIndex_.clear();
    // These three bytes are the UTF-8 byte-order mark; left in place, they would stop a first
    // "[Language]" line from being taken as a section.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Section* current = nullptr;
    size_t start = 0;
    while (start < text.size()) {
        // Splitting at CR or at LF alone turns CR LF into an empty line in between, which the
        // empty check below skips.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string line = TrimBlanks(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';') continue;
        size_t equals = line.find('=');
        // A bracketed line that holds "=", such as "[x=y]", is read as key "[x" with value "y]".
        if (line.front() == '[' && line.back() == ']' && equals == std::string::npos) {
            current = &sectionFor(TrimBlanks(std::string_view(line).substr(1, line.size() - 2)));
            continue;
        }
        // A line outside every section or without "=" has no meaning here.
        if (!current || equals == std::string::npos) continue;
        std::string key = TrimBlanks(std::string_view(line).substr(0, equals));
        if (key.empty()) continue;
        // equals is the key's length before trimming, and the rest is the raw value's length; with
        // the 4096 limit, a 5000-byte value is skipped even when its key is short.
        if (equals > kMaxLangTextBytes || line.size() - equals - 1 > kMaxLangTextBytes) {
            if (log)
                log("Language file \"" + path_ + "\": a line of " + std::to_string(line.size()) +
                    " bytes (key starting \"" + key.substr(0, 40) + "\") is longer than " +
                    std::to_string(kMaxLangTextBytes) + " bytes per text and was skipped.");
            continue;
        }
        std::string lower = ToLowerAscii(key);
        if (current->index.count(lower)) continue;  // the first line of a key counts
        current->index.emplace(std::move(lower), current->lines.size());
        current->lines.emplace_back(std::move(key), TrimBlanks(std::string_view(line).substr(equals + 1)));
    }
}

std::string LangIniFile::text() const {
    std::string out;
    for (const Section& s : sections_) {
        // Only sections after the first get a blank line before them, so the text never starts
        // with an empty line.
        if (!out.empty()) out += "\n";
        out += "[" + s.name + "]\n";
        for (const auto& [key, value] : s.lines) out += key + "=" + value + "\n";
    }
    return out;
}

LangIniFile::Section* LangIniFile::find(std::string_view name) {
    auto it = sectionIndex_.find(ToLowerAscii(name));
    // The returned pointer stays valid only until sections_ grows, as it does in sectionFor.
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const LangIniFile::Section* LangIniFile::find(std::string_view name) const {
    auto it = sectionIndex_.find(ToLowerAscii(name));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

LangIniFile::Section& LangIniFile::sectionFor(std::string_view name) {
    if (Section* s = find(name)) return *s;
    sectionIndex_.emplace(ToLowerAscii(name), sections_.size());
    sections_.push_back(Section{std::string(name), {}, {}});
    return sections_.back();
}

std::string LangIniFile::read(std::string_view section, std::string_view key, const std::string& fallback) const {
    const Section* s = find(section);
    if (!s) return fallback;
    // The key is trimmed and lowered the same way parse stored it, so " CURRENT " finds "Current".
    auto it = s->index.find(ToLowerAscii(TrimBlanks(key)));
    return it == s->index.end() ? fallback : s->lines[it->second].second;
}

bool LangIniFile::hasKey(std::string_view section, std::string_view key) const {
    const Section* s = find(section);
    return s && s->index.count(ToLowerAscii(TrimBlanks(key))) > 0;
}

void LangIniFile::write(std::string_view section, std::string_view key, std::string_view value) {
    std::string k = TrimBlanks(key);
    // A key with "=" or a line break, or an empty one, could not be read back.
    if (k.empty() || k.find_first_of("=\r\n") != std::string::npos) return;
    std::string v = TrimBlanks(value);
    // A value holding a line break would end its line early in text() and be read back as two
    // lines, so such a write is ignored.
    if (v.find_first_of("\r\n") != std::string::npos) return;
    Section& s = sectionFor(TrimBlanks(section));
    std::string lower = ToLowerAscii(k);
    auto it = s.index.find(lower);
    if (it != s.index.end()) {
        // The stored key keeps its spelling: writing "CURRENT" over "Current" changes only the
        // value.
        s.lines[it->second].second = std::move(v);
        return;
    }
    s.index.emplace(std::move(lower), s.lines.size());
    s.lines.emplace_back(std::move(k), std::move(v));
}

std::vector<std::pair<std::string, std::string>> LangIniFile::section(std::string_view name) const {
    const Section* s = find(name);
    return s ? s->lines : std::vector<std::pair<std::string, std::string>>{};
}

bool LangIniFile::save(std::string& error) const {
    if (path_.empty()) {
        error = "No file name";
        return false;
    }
    // Comments and skipped or repeated lines were never stored, so they are not in text() and
    // saving leaves them out of the file.
    return WriteFileAtomically(path_, text(), error);
}

}  // namespace qv
