#include "app/document/working_folder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/preview/preview_page.h"

namespace qv {

QString SystemTempFolder() {
    const QByteArray env = qgetenv("TMPDIR");
    return env.isEmpty() ? QStringLiteral("/tmp") : QString::fromLocal8Bit(env);
}

static QString WithSlash(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

// A designer runs for hours: its lock is stale only when its process has
// ended, never because it is old.
static std::unique_ptr<QLockFile> MakeLock(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(WithSlash(folder) + kWorkingFolderLockName);
    lock->setStaleLockTime(0);
    return lock;
}

WorkingFolder::WorkingFolder() = default;
WorkingFolder::~WorkingFolder() = default;

bool WorkingFolder::create(const QString& tempFolder, QString& error) {
    QString base = tempFolder;
    while (base.size() > 1 && base.endsWith('/')) base.chop(1);
    if (!QDir().mkpath(base)) {
        error = "Cannot create folder \"" + tempFolder + "\".";
        return false;
    }
    QTemporaryDir dir(base + "/qvxXXXXXX");
    if (!dir.isValid()) {
        error = "Cannot create a working folder in \"" + tempFolder + "\". " + dir.errorString();
        return false;
    }
    // The folder outlives this object: the designer removes it at its end.
    dir.setAutoRemove(false);
    const QString folder = WithSlash(dir.path());
    // Lock first, marker second: a folder with both belongs to a designer
    // that had its lock when the marker appeared.
    lock_ = MakeLock(folder);
    QFile marker(folder + kWorkingFolderMarkerName);
    if (!lock_->tryLock(0) || !marker.open(QIODevice::WriteOnly)) {
        error = "Cannot lock the working folder \"" + folder + "\".";
        lock_.reset();
        QDir(folder).removeRecursively();
        return false;
    }
    marker.close();
    path_ = folder;
    return true;
}

bool WorkingFolder::remove() {
    if (path_.isEmpty()) return true;
    // The marker goes first, so a half-removed folder is never taken for a
    // running designer's; the lock last.
    QFile::remove(path_ + kWorkingFolderMarkerName);
    if (lock_) lock_->unlock();
    lock_.reset();
    QDir dir(path_);
    const bool removed = dir.removeRecursively() || !dir.exists();
    path_.clear();
    return removed;
}

bool IsWorkingFolderName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^qvx[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

std::unique_ptr<QLockFile> ClaimLeftWorkingFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::geteuid()) return nullptr;
    const QFileInfo marker(WithSlash(folder) + kWorkingFolderMarkerName);
    const QFileInfo lockFile(WithSlash(folder) + kWorkingFolderLockName);
    // QLockFile would make a missing lock file: a folder without one is not
    // the designer's, whatever its name.
    if (marker.isSymLink() || !marker.isFile() || lockFile.isSymLink() || !lockFile.isFile()) return nullptr;
    std::unique_ptr<QLockFile> lock = MakeLock(folder);
    if (!lock->tryLock(0)) return nullptr;  // its designer still runs
    return lock;
}

// The preview pages the folder's designer made beside the user's own pages
// and listed in the folder: only files with the names it gives them.
static void RemovePagesBesideUserPages(const QString& folder) {
    QFile list(WithSlash(folder) + kPagesBesideUserPages);
    if (!list.open(QIODevice::ReadOnly)) return;
    static const QRegularExpression name(QStringLiteral("^qvx[A-Za-z0-9]{6}\\.htm$"));
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QFileInfo page(QString::fromLocal8Bit(line));
        if (line.isEmpty() || !name.match(page.fileName()).hasMatch()) continue;
        if (page.isSymLink() || !page.isFile() || page.ownerId() != ::geteuid()) continue;
        QFile::remove(page.filePath());
    }
}

QStringList RemoveStaleWorkingFolders(const QString& tempFolder, const QString& ownFolder) {
    QStringList removed;
    const QString own = ownFolder.isEmpty() ? QString() : QDir(ownFolder).absolutePath();
    QDir dir(tempFolder);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!IsWorkingFolderName(name)) continue;
        const QString path = dir.absoluteFilePath(name);
        if (path == own) continue;
        std::unique_ptr<QLockFile> lock = ClaimLeftWorkingFolder(path);
        if (!lock) continue;
        RemovePagesBesideUserPages(path);
        // Without its marker no other starting designer takes the folder for
        // one to remove; the lock, held until then, goes last but one.
        QFile::remove(path + "/" + kWorkingFolderMarkerName);
        lock->unlock();
        if (QDir(path).removeRecursively()) removed << path;
    }
    return removed;
}

}  // namespace qv
