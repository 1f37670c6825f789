#pragma once
// Recovery copies. While the document has unsaved changes, the designer
// keeps it in the recovery folder once the changes settle, and again when it
// is ended by a signal (logout, kill); a save, New, Open or a clean exit
// removes the copy. The next designer to start offers a copy whose designer
// no longer runs (ended by a signal, a crash or kill -9) and takes it.
//
// Naming: "recovery-YYYYMMDD-HHMMSS-PID.qvx" holds the project text,
// "recovery-YYYYMMDD-HHMMSS-PID.info" the line "file=PATH" naming the
// document's own project file (empty for an untitled document), and
// "recovery-YYYYMMDD-HHMMSS-PID.lock" is locked (flock) by the designer that
// writes or offers the copy. The names sort by the time they were made.
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct RecoveryCopy {
    std::string projectPath;   // the .qvx copy
    std::string infoPath;      // its .info companion (it may be missing)
    std::string lockPath;      // its .lock companion (made when first claimed)
    std::string originalFile;  // the document's own file; "" when untitled
};

// The paths of the copy `baseName` in `recoveryFolder`.
RecoveryCopy RecoveryCopyOf(const std::string& recoveryFolder, const std::string& baseName);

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
// Writes (or rewrites) the copy at the paths of `copy`, each file replaced
// atomically; the folder must exist.
bool WriteRecoveryCopy(const RecoveryCopy& copy, const std::string& projectText, const std::string& originalFile,
                       std::string& error);

// The recovery copies in the folder, newest first.
std::vector<RecoveryCopy> ListRecoveryCopies(const std::string& recoveryFolder);

// A copy held by this designer while it writes or offers it: a lock on the
// copy's .lock file, so a running designer's own copy is never offered, two
// designers starting together never offer the same one, and a copy whose
// offer was interrupted (the designer killed again) stays for the next start.
class RecoveryClaim {
public:
    RecoveryClaim() = default;
    ~RecoveryClaim();
    RecoveryClaim(const RecoveryClaim&) = delete;
    RecoveryClaim& operator=(const RecoveryClaim&) = delete;

    // False when another designer holds the copy, or (with mustExist) the
    // copy is gone.
    bool take(const RecoveryCopy& copy, bool mustExist = true);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

// Deletes a copy, its .info and its .lock.
void DiscardRecoveryCopy(const RecoveryCopy& copy);

}  // namespace qv
