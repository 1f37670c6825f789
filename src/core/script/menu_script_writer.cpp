#include "core/script/menu_script_writer.h"

#include <functional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "core/script/field_split.h"
#include "core/script/file_fields.h"
#include "core/script/project_text.h"
#include "core/script/script_strings.h"
#include "core/script/web_paths.h"
#include "core/support/file_io.h"
#include "core/support/install_dir.h"
#include "core/support/text.h"

namespace qv {

namespace {

const char* const kGroupDefaults[kGroupFieldCount] = {
    "", "", "", "2", "v", "0", "0", "0", "0", "none", "none", "none", "none", "transparent", "",
    "0", "0", "", "", "", "", "", ""};

const char* const kItemDefaults[kItemFieldCount] = {
    "", "", "", "", "blank.gif", "blank.gif", "0", "0", "blank.gif", "blank.gif",          // 0-9
    "0", "0", "auto", "auto", "Arial", "Arial", "8pt", "8pt", "normal", "normal",          // 10-19
    "transparent", "transparent", "normal", "normal", "none", "none", "transparent",       // 20-26
    "transparent", "blank.gif", "blank.gif", "0", "0", "0", "0", "none", "none", "none",   // 27-36
    "none", "none", "none", "none", "none", "top", "left", "", "", "", "_self", "", "",    // 37-49
    "0", "blank.gif", "blank.gif", "auto", "auto", "0", "0", "0"};                         // 50-57

constexpr size_t kGroupEarlyChoice = 21;
constexpr size_t kItemEarlyChoice = 56;
constexpr const char* kBlankImage = "blank.gif";
constexpr const char* kReferenceMarker = "_";

// Free-text item fields whose default is empty: a typed "0" there is the
// user's text (a caption "0"), not the "not set" that "0" means elsewhere.
bool KeepsZero(size_t position) {
    return position == ItemField::Content || position == ItemField::Link || position == ItemField::Tip ||
           position == ItemField::Status;
}

bool IsRelativeLink(const std::string& link) {
    std::string trimmed = TrimBlanks(link);
    return !trimmed.empty() && trimmed.find(':') == std::string::npos && trimmed[0] != '\\' &&
           trimmed[0] != '/';
}

long IntOr(const std::string& text, long fallback) {
    long long v = 0;
    return ParseInt(text, v) ? long(v) : fallback;
}

// An HTML item's caption is written as script text, every other as HTML text.
bool IsHtmlItem(const Fields& item) {
    return item.size() > ItemField::ItemType && IntOr(item[ItemField::ItemType], 0) == 3;
}

}  // namespace

size_t FieldCountOfKind(int kind) {
    switch (kind) {
        case 0: return kGlobalFieldCount;
        case 1: return kGroupFieldCount;
        case 2: return kItemFieldCount;
        default: return 0;
    }
}

bool IsWritableRecord(int kind, size_t fieldCount) {
    switch (kind) {
        case 0: return fieldCount >= kGlobalFieldCount;
        case 1: return fieldCount >= kGroupFieldCount;
        case 2: return fieldCount >= kItemFieldCount;
        default: return false;
    }
}

MenuScriptWriter::MenuScriptWriter(ScriptWriterSettings settings) : settings_(std::move(settings)) {}

MenuScriptWriter::MenuScriptWriter(const std::string& projectPath, ScriptWriterSettings settings)
    : settings_(std::move(settings)) {
    loadFile(projectPath);
}

std::unique_ptr<MenuScriptWriter> MenuScriptWriter::fromText(std::string_view projectText,
                                                               ScriptWriterSettings settings) {
    std::unique_ptr<MenuScriptWriter> writer(new MenuScriptWriter(std::move(settings)));
    writer->loadText(projectText);
    return writer;
}

void MenuScriptWriter::loadFile(const std::string& path) {
    std::string text;
    loadError_.clear();
    if (!ReadWholeFile(path, text, loadError_)) text.clear();
    loadText(text);
}

void MenuScriptWriter::loadText(std::string_view projectText) {
    values_ = ReadMenuValues(projectText);
    loadRecords();
}

void MenuScriptWriter::loadRecords() {
    groups_.clear();
    items_.clear();
    positions_.clear();
    writable_.assign(values_.size(), false);
    std::vector<std::string_view> fields;
    for (size_t v = 0; v < values_.size(); ++v) {
        const int kind = RecordKind(values_[v]);
        if (kind < 0 || kind > 2) continue;
        // Fields past those the kind defines are never written nor compared,
        // so a record of millions of commas costs no more than a normal one.
        const std::string_view value = LeadingFields(values_[v], FieldCountOfKind(kind));
        SplitFieldViews(value, fields);
        writable_[v] = IsWritableRecord(kind, fields.size());
        if (kind == 0 || !writable_[v]) continue;
        std::vector<std::string>& list = kind == 1 ? groups_ : items_;
        positions_.push_back(list.size());
        list.push_back(kind == 1 ? normalizeGroup(value) : normalizeItem(value));
    }
    groupIndex_ = std::make_unique<ReferenceIndex>(groups_, kGroupEarlyChoice);
    itemIndex_ = std::make_unique<ReferenceIndex>(items_, kItemEarlyChoice);
}

std::string MenuScriptWriter::normalizeGroup(std::string_view record) const {
    Fields f = SplitFields(record);
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i].empty() && i < kGroupFieldCount) f[i] = kGroupDefaults[i];
        // Kept escaped inside the normalized record: a comma of the file name
        // must not split it. formatCall takes the escape off again.
        if (i == GroupField::BgImage) f[i] = EscapePathText(mapFilePath(f[i]));
    }
    return JoinRecord(f);
}

std::string MenuScriptWriter::normalizeItem(std::string_view record) const {
    Fields f = SplitFields(record);
    const long itemType = f.size() > ItemField::ItemType ? IntOr(f[ItemField::ItemType], -1) : -1;
    for (size_t i = 0; i < f.size(); ++i) {
        if (i < kItemFieldCount && (f[i].empty() || (f[i] == "0" && !KeepsZero(i)))) f[i] = kItemDefaults[i];
        if ((i == ItemField::IconHeight || i == ItemField::IconWidth) && itemType == 2 && f[i] == "-1")
            f[i] = "0";
        if (IsFileField(2, i)) f[i] = EscapePathText(mapFilePath(f[i]));
        if (i == ItemField::Link && IsRelativeLink(f[i])) f[i] = settings_.linkPrefix + f[i];
    }
    return JoinRecord(f);
}

std::string MenuScriptWriter::mapFilePath(std::string_view field) const {
    return mapFilePath(field, nullptr);
}

std::string MenuScriptWriter::mapFilePath(std::string_view field, const std::string* site) const {
    if (field.empty()) return {};
    // Stored with EscapePathText: the path as the user typed it.
    const std::string path = UnescapePathText(field);
    // The file's name is encoded as an address (a quote in "Joe's logo.gif"
    // too); the address then goes into the script string like any other text.
    std::string mapped;
    if (settings_.flags & PublishMode) {
        // The image path is a web folder as typed: what is already encoded stays.
        mapped = EncodeUrlPath(ReplaceAll(settings_.imagePath, "\\", "/"), true) +
                 EncodeUrlPath(FileNamePart(path));
    } else {
        const std::string file =
            path == kBlankImage ? JoinFolder(settings_.installFolder, "res/blank.gif") : std::string(path);
        std::string fileForm = ScriptStringBody(FileUrl(file, true));
        auto known = siteForms_.find(fileForm);
        if (known == siteForms_.end())
            known = siteForms_.emplace(fileForm, ScriptStringBody(SiteAddress(file))).first;
        return site ? *site + known->second : fileForm;
    }
    return ScriptStringBody(mapped);
}

std::string MenuScriptWriter::findReference(std::string_view record) const {
    const int kind = RecordKind(record);
    const ReferenceIndex* index = kind == 1 ? groupIndex_.get() : kind == 2 ? itemIndex_.get() : nullptr;
    if (!index) return {};
    long found = index->find(record);
    if (found < 0) return {};
    return (kind == 1 ? groups_ : items_)[size_t(found)];
}

CallRecord MenuScriptWriter::diffRecord(std::string_view record, std::string_view reference) {
    Fields mine = SplitFields(record);
    Fields ref = SplitFields(reference);
    const size_t n = std::min(mine.size(), ref.size());
    CallRecord out;
    if (n == 0) return out;
    out.fields.reserve(n);
    out.sameAsReference.assign(n, false);
    out.fields.push_back(ref[0]);
    // The caption is written as HTML source for an HTML item and as text for
    // any other, so equal captions of items of the two sorts are not the same argument.
    const bool contentWrittenAlike =
        RecordKind(mine[0]) != 2 || (IsHtmlItem(mine) == IsHtmlItem(ref));
    for (size_t i = 1; i < n; ++i) {
        if (i == 2) mine[2] = ref[1];  // the call names its reference here
        const bool same = mine[i] == ref[i] && i != ItemField::ItemType &&
                          (i != ItemField::Content || contentWrittenAlike);
        out.sameAsReference[i] = same;
        out.fields.push_back(same ? kReferenceMarker : mine[i]);
    }
    return out;
}

void MenuScriptWriter::applyMenuType(Fields& f) const {
    long t = f.size() > GlobalField::MenuType ? IntOr(f[GlobalField::MenuType], 0) : 0;
    if ((settings_.flags & DesignMode) && t != 0 && t != 3) {
        if (f.size() > GlobalField::MenuAlign) f[GlobalField::MenuAlign] = "left";
        t = 0;
    }
    std::vector<size_t> unused;
    switch (t) {
        case 0: unused = {GlobalField::ScrollOffsetX, GlobalField::ScrollOffsetY, GlobalField::ContextMenu,
                          GlobalField::AutoScroll, GlobalField::StretchWidth}; break;
        case 1: unused = {GlobalField::StretchWidth, GlobalField::ContextMenu}; break;
        case 2: unused = {GlobalField::StretchWidth, GlobalField::AutoScroll}; break;
        case 3: unused = {GlobalField::ScrollOffsetX, GlobalField::ScrollOffsetY, GlobalField::ContextMenu,
                          GlobalField::AutoScroll}; break;
        default: break;
    }
    for (size_t p : unused)
        if (p < f.size()) f[p].clear();
}

std::string MenuScriptWriter::formatCall(std::string_view record) const {
    return formatCall(CallRecord{SplitFields(record), {}});
}

std::string MenuScriptWriter::formatCall(const CallRecord& record) const {
    return formatCall(record, nullptr);
}

std::string MenuScriptWriter::formatCall(const CallRecord& record, const std::string* site) const {
    Fields f = record.fields;
    std::vector<bool> same = record.sameAsReference;
    same.resize(f.size(), false);
    if (f.empty()) return {};
    const int kind = RecordKind(f[0]);
    const char* function = kind == 0 ? "BuildLayer" : kind == 1 ? "FreeLayer" : kind == 2 ? "SwapDiv" : "";
    if (kind == 0) applyMenuType(f);  // reads the stored menu type
    // Every argument written out is converted; "_" fields stand for the
    // reference's value. Fields with a conversion of their own (HTML text,
    // file references) take it; every other field is script text.
    const long itemType = kind == 2 && f.size() > ItemField::ItemType ? IntOr(f[ItemField::ItemType], 0) : 0;
    for (size_t i = 1; i < f.size(); ++i) {
        if (same[i]) continue;
        std::string& t = f[i];
        // Mapped when the record was normalized, and kept escaped there.
        if ((kind == 2 && IsFileField(2, i)) || (kind == 1 && i == GroupField::BgImage)) {
            t = UnescapePathText(t);
            if (site) {
                const auto known = siteForms_.find(t);
                if (known != siteForms_.end()) t = *site + known->second;
            }
            continue;
        }
        if (kind == 2 && i == ItemField::Content && itemType != 3)
            t = HtmlText(t);
        else if (kind == 2 && i == ItemField::Status)
            t = HtmlText(t);
        else if (kind == 2 && i == ItemField::Tip)
            t = ReplaceAll(HtmlText(t), "\"", "&quot;");
        else if (kind == 0 && i == GlobalField::BgImage)
            t = mapFilePath(t, site);
        else if (kind == 0 && (i == GlobalField::Cursor || i == GlobalField::LinkCursor) && !IsCursorKeyword(t))
            t = mapFilePath(t, site);
        else
            t = ScriptText(t);
    }
    if (kind == 0) {
        f.push_back("#FFFFFF");
        same.push_back(false);
    }
    std::string line = function;
    line += '(';
    for (size_t i = 1; i < f.size(); ++i) {
        if (i > 1) line += ',';
        if (same[i])
            line += kReferenceMarker;  // the bare name: the reference's value
        else if (f[i] == kReferenceMarker)
            line += "'\\x5f'";  // the text "_" itself, not to be taken for the marker
        else
            line += '\'' + f[i] + '\'';
    }
    line += ')';
    return line;
}

CallRecord MenuScriptWriter::callRecordFor(int kind, size_t listIndex) const {
    const std::vector<std::string>& list = kind == 1 ? groups_ : items_;
    const ReferenceIndex& index = kind == 1 ? *groupIndex_ : *itemIndex_;
    long ref = index.findForEntry(listIndex);
    if (ref < 0) return CallRecord{SplitFields(list[listIndex]), {}};
    return diffRecord(list[listIndex], list[size_t(ref)]);
}

void MenuScriptWriter::walkWritten(const std::function<void(int kind, size_t valueIndex, size_t listIndex)>& visit) const {
    size_t counter = 0;
    // Per open sub-menu: whether its group record is written, so that the
    // closing "3" of a skipped (malformed) group is skipped too.
    std::vector<bool> openGroups;
    for (size_t v = 0; v < values_.size(); ++v) {
        const int kind = RecordKind(values_[v]);
        if (kind == 3) {
            if (openGroups.empty()) continue;
            if (openGroups.back()) visit(3, v, 0);
            openGroups.pop_back();
            continue;
        }
        if (kind < 0 || kind > 2) continue;
        const bool writable = writable_[v];
        if (kind == 1) openGroups.push_back(writable);
        if (!writable) continue;
        visit(kind, v, kind == 0 ? 0 : positions_[counter++]);
    }
}

std::vector<std::string> MenuScriptWriter::buildScript() const {
    std::vector<std::string> lines;
    walkWritten([&](int kind, size_t v, size_t listIndex) {
        if (kind == 3)
            lines.push_back("InitDiv();");
        else if (kind == 0)
            lines.push_back(formatCall(LeadingFields(values_[v], kGlobalFieldCount)));
        else
            lines.push_back(formatCall(callRecordFor(kind, listIndex)));
    });
    lines.push_back("HideDiv();");
    return lines;
}

// The records keep their file form, so references and "_" are chosen as for
// the file addresses and only the addresses written out change. Names that
// give one file address ("/a:b.gif", "/a|b.gif", both "file:///a|b.gif")
// take the site form of the first.
void MenuScriptWriter::buildScripts(const std::string& sitePrefix, std::vector<std::string>& script,
                                    std::vector<std::string>& siteScript) const {
    const std::string* site = settings_.flags & PublishMode ? nullptr : &sitePrefix;
    script.clear();
    siteScript.clear();
    walkWritten([&](int kind, size_t v, size_t listIndex) {
        if (kind == 3) {
            script.push_back("InitDiv();");
            siteScript.push_back(script.back());
            return;
        }
        const CallRecord record = kind == 0
                                      ? CallRecord{SplitFields(LeadingFields(values_[v], kGlobalFieldCount)), {}}
                                      : callRecordFor(kind, listIndex);
        script.push_back(formatCall(record, nullptr));
        siteScript.push_back(formatCall(record, site));
    });
    script.push_back("HideDiv();");
    siteScript.push_back(script.back());
}

std::vector<std::string> MenuScriptWriter::scriptRecords() const {
    std::vector<std::string> records;
    walkWritten([&](int kind, size_t v, size_t listIndex) {
        if (kind == 3)
            records.push_back(kEndGroupLine);
        else if (kind == 0)
            records.emplace_back(LeadingFields(values_[v], kGlobalFieldCount));
        else
            records.push_back(kind == 1 ? groups_[listIndex] : items_[listIndex]);
    });
    return records;
}

void MenuScriptWriter::saveToStream(std::ostream& stream) {
    for (const std::string& line : buildScript()) stream << line << "\r\n";
}

bool MenuScriptWriter::saveToFile(const std::string& path, std::string& error) {
    return WriteFileAtomically(path, JoinLinesCrLf(buildScript()), error);
}

}  // namespace qv
