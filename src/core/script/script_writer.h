#pragma once
// The menu script writer: reads the "menu" section of a project file and
// writes the menu data script, one call of the menu run-time per record.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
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
    std::string scriptPath;     // kept for callers; the writer does not use it
    unsigned flags = PreviewMode;
    std::string installFolder;  // with its trailing separator ("C:\Prog\" or "/opt/quorvane/")
};

// A record prepared for writing, with the fields that equal the reference's.
struct CallRecord {
    Fields fields;
    std::vector<bool> sameAsReference;  // empty, or one flag per field
};

// Abstract project-file writer; the menu script writer below implements it.
class TkxProjectFile {
public:
    virtual ~TkxProjectFile() = default;
    // Not supported by the menu script writer: throws std::logic_error(" not implement").
    virtual void LoadFromStream(std::istream& stream) = 0;
    virtual void SetFileName(const std::string& path) = 0;
    // Writes the script, each line followed by CR LF, crash-safe; false and a reason on failure.
    virtual bool SaveToFile(const std::string& path, std::string& error) = 0;
    virtual void SaveToStream(std::ostream& stream) = 0;
    virtual void Reserved() = 0;
};

class TkxIniProjectFile : public TkxProjectFile {
public:
    // Reads projectPath; a missing or unreadable file gives an empty menu
    // (the script "HideDiv();") and LoadError() tells why.
    TkxIniProjectFile(const std::string& projectPath, ScriptWriterSettings settings);

    // A writer over a project text already in memory.
    static std::unique_ptr<TkxIniProjectFile> FromText(std::string_view projectText,
                                                       ScriptWriterSettings settings);

    void LoadFromStream(std::istream& stream) override;
    void SetFileName(const std::string& path) override;
    bool SaveToFile(const std::string& path, std::string& error) override;
    void SaveToStream(std::ostream& stream) override;
    void Reserved() override {}

    const std::string& LoadError() const { return loadError_; }

    // The menu data script, one call per line, ending with "HideDiv();".
    std::vector<std::string> BuildScript() const;

    std::string NormalizeGroup(std::string_view record) const;
    std::string NormalizeItem(std::string_view record) const;
    std::string MapFilePath(std::string_view path) const;

    // The reference record for a normalized group or item record, or "" when none.
    std::string FindReference(std::string_view record) const;

    static CallRecord DiffRecord(std::string_view record, std::string_view reference);
    std::string FormatCall(const CallRecord& record) const;
    std::string FormatCall(std::string_view record) const;
    void ApplyMenuType(Fields& globalFields) const;

    const std::vector<std::string>& Groups() const { return groups_; }
    const std::vector<std::string>& Items() const { return items_; }

private:
    explicit TkxIniProjectFile(ScriptWriterSettings settings);
    void LoadText(std::string_view projectText);
    void LoadRecords();
    std::string CallFor(int kind, size_t listIndex) const;

    ScriptWriterSettings settings_;
    std::string loadError_;
    std::vector<std::string> values_;     // the "menu" section
    std::vector<std::string> groups_;     // normalized group records
    std::vector<std::string> items_;      // normalized item records
    std::vector<size_t> positions_;       // per written group or item value: index in its list
    std::vector<bool> writable_;          // per value of the section: complete enough to write
    std::unique_ptr<ReferenceIndex> groupIndex_;
    std::unique_ptr<ReferenceIndex> itemIndex_;
};

// Whether a value of the "menu" section has enough fields to be written.
bool IsWritableRecord(int kind, size_t fieldCount);

}  // namespace qv
