#pragma once
// Recovery copies. When the designer is ended by a signal (logout, kill)
// while the document has unsaved changes, the project is written into the
// recovery folder; the next designer to start offers it and takes it.
//
// Naming: "recovery-YYYYMMDD-HHMMSS-PID.qvx" holds the project text and
// "recovery-YYYYMMDD-HHMMSS-PID.info" the line "file=PATH" naming the
// document's own project file (empty for an untitled document). The names
// sort by the time they were written.
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct RecoveryCopy {
    std::string projectPath;   // the .qvx copy
    std::string infoPath;      // its .info companion (it may be missing)
    std::string originalFile;  // the document's own file; "" when untitled
};

// "recovery-20261213-041502-4711" for the local time given as its parts.
std::string RecoveryBaseName(int year, int month, int day, int hour, int minute, int second, long pid);

// The base name for `unixSeconds` in local time and this process.
std::string RecoveryBaseNameNow(std::int64_t unixSeconds);

// The .info text for a document and back; a text without a "file=" line
// names no file.
std::string FormatRecoveryInfo(const std::string& originalFile);
std::string ParseRecoveryInfo(const std::string& text);

// Writes the project text and its .info into `recoveryFolder` (created when
// missing) under `baseName`; the copy is complete or absent, never half
// written. Returns the copy, or sets error.
bool WriteRecoveryCopy(const std::string& recoveryFolder, const std::string& baseName,
                       const std::string& projectText, const std::string& originalFile, RecoveryCopy& copy,
                       std::string& error);

// The recovery copies in the folder, newest first.
std::vector<RecoveryCopy> ListRecoveryCopies(const std::string& recoveryFolder);

// A copy taken by this designer while it offers it: a lock on the copy, so
// two designers starting together never offer the same one, and a copy whose
// offer was interrupted (the designer killed again) stays for the next start.
class RecoveryClaim {
public:
    RecoveryClaim() = default;
    ~RecoveryClaim();
    RecoveryClaim(const RecoveryClaim&) = delete;
    RecoveryClaim& operator=(const RecoveryClaim&) = delete;

    // False when another designer holds the copy or it is gone.
    bool take(const RecoveryCopy& copy);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

// Deletes a copy and its .info.
void DiscardRecoveryCopy(const RecoveryCopy& copy);

}  // namespace qv
