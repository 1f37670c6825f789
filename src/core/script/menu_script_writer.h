#pragma once
// The menu script writer: reads the "menu" section of a project file and
// writes the menu data script, one call of the menu run-time per record.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/records.h"
#include "core/script/reference_index.h"

namespace qv {

// Writer flags (bit values).
enum ScriptFlag : unsigned {
    PreviewMode = 1,  // file references are local file addresses
    PublishMode = 2,  // file references are built from the image path
    DesignMode = 4,   // the global record is written in its static form
};

// Everything a writer needs besides the project file.
struct ScriptWriterSettings {
    std::string imagePath;      // web folder of the images (publish mode)
    std::string linkPrefix;     // put in front of relative item links
    unsigned flags = PreviewMode;
    std::string installFolder;  // with its trailing separator ("C:\Prog\" or "/opt/quorvane/")
};

// A record prepared for writing, with the fields that equal the reference's.
struct CallRecord {
    Fields fields;
    std::vector<bool> sameAsReference;  // empty, or one flag per field
};

class MenuScriptWriter {
public:
    // Reads projectPath; a missing or unreadable file gives an empty menu
    // (the script "HideDiv();") and loadError() tells why.
    MenuScriptWriter(const std::string& projectPath, ScriptWriterSettings settings);

    // A writer over a project text already in memory.
    static std::unique_ptr<MenuScriptWriter> fromText(std::string_view projectText,
                                                       ScriptWriterSettings settings);

    // Writes the script, each line followed by CR LF, crash-safe; false and a reason on failure.
    bool saveToFile(const std::string& path, std::string& error);
    void saveToStream(std::ostream& stream);

    const std::string& loadError() const { return loadError_; }

    // The menu data script, one call per line, ending with "HideDiv();".
    std::vector<std::string> buildScript() const;
    // The script and, for the designer's preview, which needs both, the same
    // script with every local file addressed on the embedded preview's own
    // site instead, as prefix + SiteAddress(path) (core/preview/
    // preview_site.h): the references and "_" are the same, only the
    // addresses written out differ. Outside preview mode both are the script.
    void buildScripts(const std::string& sitePrefix, std::vector<std::string>& script,
                      std::vector<std::string>& siteScript) const;

    // The records the script is written from, in its order: the global record
    // as stored, every written group and item record normalized (links with
    // their prefix, file fields mapped), and "3" after the last entry of every
    // written sub-menu. Records that the script skips are left out here too.
    std::vector<std::string> scriptRecords() const;

    std::string normalizeGroup(std::string_view record) const;
    std::string normalizeItem(std::string_view record) const;
    std::string mapFilePath(std::string_view path) const;

    // The reference record for a normalized group or item record, or "" when none.
    std::string findReference(std::string_view record) const;

    static CallRecord diffRecord(std::string_view record, std::string_view reference);
    std::string formatCall(const CallRecord& record) const;
    std::string formatCall(std::string_view record) const;
    void applyMenuType(Fields& globalFields) const;

    const std::vector<std::string>& groups() const { return groups_; }
    const std::vector<std::string>& items() const { return items_; }

private:
    explicit MenuScriptWriter(ScriptWriterSettings settings);
    void loadFile(const std::string& projectPath);
    void loadText(std::string_view projectText);
    void loadRecords();
    // With a site prefix, file addresses are written in their site form
    // behind it; without one (nullptr), as file addresses.
    CallRecord callRecordFor(int kind, size_t listIndex) const;
    std::string formatCall(const CallRecord& record, const std::string* site) const;
    std::string mapFilePath(std::string_view field, const std::string* site) const;
    // Visits the records the script is written from, in order: kind 0 to 2
    // with the value's index and (groups, items) the index in its list, and 3
    // for the end of a written sub-menu.
    void walkWritten(const std::function<void(int kind, size_t valueIndex, size_t listIndex)>& visit) const;

    ScriptWriterSettings settings_;
    std::string loadError_;
    std::vector<std::string> values_;     // the "menu" section
    std::vector<std::string> groups_;     // normalized group records
    std::vector<std::string> items_;      // normalized item records
    std::vector<size_t> positions_;       // per written group or item value: index in its list
    std::vector<bool> writable_;          // per value of the section: complete enough to write
    std::unique_ptr<ReferenceIndex> groupIndex_;
    std::unique_ptr<ReferenceIndex> itemIndex_;
    // Preview mode: the site form of every file address mapped so far
    // (SiteAddress, as script text), by its file form as the normalized
    // records hold it.
    mutable std::unordered_map<std::string, std::string> siteForms_;
};

// The number of fields a record of the kind defines (0 for other kinds).
size_t FieldCountOfKind(int kind);

// Whether a value of the "menu" section has enough fields to be written.
bool IsWritableRecord(int kind, size_t fieldCount);

}  // namespace qv
