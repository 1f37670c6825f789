// The per-run working folder and the clean-up at start-up: only folders a
// designer made, marked and locked, whose designer no longer runs, are
// removed; anything else under the temporary folder is never touched.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/document/working_folder.h"
#include "core/preview/preview_page.h"

using namespace qv;

namespace {

// A designer in another process: it makes its working folder under `temp`
// and holds it until killed.
class OtherDesigner {
public:
    explicit OtherDesigner(const QString& temp) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::alarm(300);  // never outlives a test run that went wrong
            WorkingFolder folder;
            QString error;
            QByteArray path = folder.create(temp, error) ? folder.path().toLocal8Bit() : QByteArray();
            (void)!::write(ready[1], path.constData(), size_t(path.size()));
            ::close(ready[1]);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char buffer[4096];
        ssize_t n = pid_ > 0 ? ::read(ready[0], buffer, sizeof buffer) : 0;
        ::close(ready[0]);
        if (n > 0) path_ = QString::fromLocal8Bit(buffer, int(n));
    }
    ~OtherDesigner() { kill(); }
    // Ended without a chance to clean up, as by a crash or kill -9.
    void kill() {
        if (pid_ > 0 && ::kill(pid_, SIGKILL) == 0) ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    QString path() const { return path_; }

private:
    pid_t pid_ = 0;
    QString path_;
};

bool Touch(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

}  // namespace

class WorkingFolderTest : public QObject {
    Q_OBJECT
private slots:
    void eachDesignerGetsItsOwnMarkedLockedFolder() {
        QTemporaryDir temp;
        WorkingFolder a, b;
        QString error;
        QVERIFY2(a.create(temp.path(), error), qPrintable(error));
        QVERIFY2(b.create(temp.path() + "/", error), qPrintable(error));
        QVERIFY(a.path() != b.path());
        for (const WorkingFolder* f : {&a, &b}) {
            QVERIFY(f->path().endsWith('/'));
            const QString name = QDir(f->path()).dirName();
            QVERIFY2(IsWorkingFolderName(name), qPrintable(name));
            QCOMPARE(QFileInfo(QDir(f->path()).absolutePath()).absolutePath(), QDir(temp.path()).absolutePath());
            QVERIFY(QFileInfo(f->path() + kWorkingFolderMarkerName).isFile());
            QVERIFY(f->locked());
            // Nobody else gets its lock while it runs.
            QLockFile other(f->path() + kWorkingFolderLockName);
            other.setStaleLockTime(0);
            QVERIFY(!other.tryLock(0));
        }
        QVERIFY(Touch(a.path() + "Tmp.prj"));
        const QString gone = a.path();
        QVERIFY(a.remove());
        QVERIFY(!QFileInfo::exists(gone));
        QVERIFY(QFileInfo::exists(b.path()));
    }

    void aMissingTemporaryFolderIsMadeAndAFailureSaysWhere() {
        QTemporaryDir temp;
        WorkingFolder folder;
        QString error;
        QVERIFY2(folder.create(temp.path() + "/a.b/c", error), qPrintable(error));
        QVERIFY(folder.path().startsWith(temp.path() + "/a.b/c/qvx"));

        QVERIFY(Touch(temp.path() + "/blocker"));
        WorkingFolder failed;
        QVERIFY(!failed.create(temp.path() + "/blocker", error));
        QVERIFY2(error.contains(temp.path() + "/blocker"), qPrintable(error));
        QCOMPARE(failed.path(), QString());
    }

    void workingFolderNamesAreQvxAndSixLettersOrDigits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("made name") << "qvxA1b2C3" << true;
        QTest::newRow("too short") << "qvxA1b2C" << false;
        QTest::newRow("too long") << "qvxA1b2C3d" << false;
        QTest::newRow("other prefix") << "QVXA1b2C3" << false;
        QTest::newRow("punctuation") << "qvxA1-2C3" << false;
    }
    void workingFolderNamesAreQvxAndSixLettersOrDigits() {
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(IsWorkingFolderName(name), matches);
    }

    void onlyFoldersOfDesignersThatNoLongerRunAreRemoved() {
        QTemporaryDir temp;
        OtherDesigner running(temp.path()), crashed(temp.path());
        QVERIFY(!running.path().isEmpty());
        QVERIFY(!crashed.path().isEmpty());
        WorkingFolder mine;
        QString error;
        QVERIFY(mine.create(temp.path(), error));
        for (const QString& f : {running.path(), crashed.path(), mine.path()}) QVERIFY(Touch(f + "Tmp.prj"));

        // While both run, nothing is removed.
        QCOMPARE(RemoveStaleWorkingFolders(temp.path(), mine.path()), QStringList());
        crashed.kill();
        const QStringList removed = RemoveStaleWorkingFolders(temp.path(), mine.path());
        QCOMPARE(removed, QStringList{QDir(crashed.path()).absolutePath()});
        QVERIFY(!QFileInfo::exists(crashed.path()));
        QVERIFY(QFileInfo::exists(running.path() + "Tmp.prj"));
        QVERIFY(QFileInfo::exists(mine.path() + "Tmp.prj"));
        // The own folder is never judged, even when its lock were free.
        QCOMPARE(RemoveStaleWorkingFolders(temp.path(), mine.path()), QStringList());
    }

    void previewPagesBesideUserPagesGoWithTheFolderOfTheirDesigner() {
        QTemporaryDir temp, site;
        const QString page = site.path() + "/qvxAbC123.htm";
        const QString userPage = site.path() + "/index.htm";
        for (const QString& f : {page, userPage}) QVERIFY(Touch(f));
        OtherDesigner crashed(temp.path());
        QVERIFY(!crashed.path().isEmpty());
        // As NewPreviewPageName lists them; the user's own page in the list
        // (a damaged list) is no page of the designer's.
        QFile list(crashed.path() + kPagesBesideUserPages);
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write((page + "\n" + userPage + "\n").toLocal8Bit());
        list.close();

        QCOMPARE(RemoveStaleWorkingFolders(temp.path(), QString()), QStringList());
        QVERIFY(QFileInfo::exists(page));  // its designer still runs
        crashed.kill();
        QCOMPARE(RemoveStaleWorkingFolders(temp.path(), QString()).size(), 1);
        QVERIFY(!QFileInfo::exists(page));
        QVERIFY(QFileInfo::exists(userPage));
    }

    void foldersWithoutTheMarkerOrTheLockAndLinksAreNeverTouched() {
        QTemporaryDir temp;
        const QString t = temp.path() + "/";
        // A user's own folders whose names look like working folders.
        QVERIFY(QDir().mkpath(t + "qvxbackup/sub"));
        QVERIFY(Touch(t + "qvxbackup/sub/keep.txt"));
        QVERIFY(QDir().mkpath(t + "qvxBackup"));
        QVERIFY(Touch(t + "qvxBackup/" + kWorkingFolderLockName));  // a lock file, but no marker
        QVERIFY(QDir().mkpath(t + "qvxMARKED"));
        QVERIFY(Touch(t + "qvxMARKED/" + kWorkingFolderMarkerName));  // a marker, but no lock file
        QVERIFY(Touch(t + "qvxFILE01"));
        // A link named like a working folder, to a folder left by a crashed designer.
        QTemporaryDir elsewhere;
        OtherDesigner crashed(elsewhere.path());
        QVERIFY(!crashed.path().isEmpty());
        crashed.kill();
        QVERIFY(Touch(crashed.path() + "keep.txt"));
        QVERIFY(QFile::link(crashed.path(), t + "qvxLINK01"));

        QCOMPARE(RemoveStaleWorkingFolders(temp.path(), QString()), QStringList());
        QVERIFY(QFileInfo::exists(t + "qvxbackup/sub/keep.txt"));
        QVERIFY(QFileInfo::exists(t + "qvxBackup/" + kWorkingFolderLockName));
        QVERIFY(QFileInfo::exists(t + "qvxMARKED/" + kWorkingFolderMarkerName));
        QVERIFY(QFileInfo(t + "qvxFILE01").isFile());
        QVERIFY(QFileInfo(t + "qvxLINK01").isSymLink());
        QVERIFY(QFileInfo::exists(crashed.path() + "keep.txt"));
    }
};

QTEST_GUILESS_MAIN(WorkingFolderTest)
#include "working_folder_test.moc"
