#pragma once
// The per-run working folder: the temporary project copy and the preview
// pages live there. Each running designer makes a folder of its own,
// "qvx" + six letters or digits under $TMPDIR (or /tmp), marks it as the
// designer's with a marker file and holds a lock file in it (QLockFile) for
// as long as it runs. A later designer removes a folder left behind by one
// that crashed or was killed only when the folder carries both and its lock
// is stale (its owner no longer runs).
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace qv {

// The names inside a working folder that make it the designer's own.
inline constexpr const char* kWorkingFolderLockName = ".lock";
inline constexpr const char* kWorkingFolderMarkerName = ".quorvane-working-folder";

// The system temporary folder: $TMPDIR when set, else "/tmp".
QString SystemTempFolder();

class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // Makes a new folder under `tempFolder` (made first when missing), locks
    // it and puts the marker in. False with `error` set when it cannot.
    bool create(const QString& tempFolder, QString& error);
    // The folder with a trailing "/"; "" before create or after remove.
    QString path() const { return path_; }
    bool locked() const { return lock_ && lock_->isLocked(); }
    // Drops the lock and deletes the folder with everything in it; false
    // when something remains.
    bool remove();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// Whether `name` is one a working folder gets: "qvx" and six letters or digits.
bool IsWorkingFolderName(const QString& name);

// Takes the lock of the folder `folder` when it is a working folder left by
// a designer that no longer runs: a real folder (not a link) of this user
// with the marker and a lock file whose lock is stale. The lock, when
// returned, is held until the caller lets it go.
std::unique_ptr<QLockFile> ClaimLeftWorkingFolder(const QString& folder);

// Removes the working folders directly inside `tempFolder` that designers
// which no longer run left behind, never `ownFolder`, holding each one's
// lock while it is deleted. Anything else is never touched. Returns the
// removed folders.
QStringList RemoveStaleWorkingFolders(const QString& tempFolder, const QString& ownFolder);

}  // namespace qv
