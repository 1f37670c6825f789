// Help > Help Contents (F1) opens the installed user guide in the default
// browser; the About window names the version, the licence and Qt.
#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include "app/app/about_dialog.h"
#include "support/main_window_test_access.h"
#include "app/app/help.h"
#include "app/app/main_window.h"
#include "core/support/version.h"
#include "designer_harness.h"

using namespace qv;

// Stands in for the default browser: records the addresses it is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Each address handed to open is appended in order; the tests check how many arrived and what
    // the first one is.
    QList<QUrl> opened;
public slots:
    // setUrlHandler names this slot by the string "open", so it must stay a slot taking a const
    // QUrl&. QDesktopServices then calls it for file URLs instead of starting a browser.
    void open(const QUrl& url) { opened << url; }
};

class HelpAboutTest : public QObject {
    Q_OBJECT
private slots:
    // This test needs the built guide at QUORVANE_BIN_DIR "help/index.html". The QFile::exists
    // check below fails if the guide was not put in the build folder.
    void helpContentsOpensTheInstalledGuideWithF1() {
        UrlRecorder browser;
        // The handler is set before the window is made, so the trigger goes through the recorder.
        // It is unset before the recorder leaves scope, so no later code reaches a destroyed
        // object.
        QDesktopServices::setUrlHandler("file", &browser, "open");
        DesignerHarness h;
        QAction* help = TestAccess(h.window()).actions().helpContents;
        QVERIFY(help->isEnabled());
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
        help->trigger();
        QDesktopServices::unsetUrlHandler("file");

        QCOMPARE(browser.opened.size(), qsizetype(1));
        const QString guide = QStringLiteral(QUORVANE_BIN_DIR "help/index.html");
        QCOMPARE(browser.opened[0], QUrl::fromLocalFile(guide));
        QVERIFY(QFile::exists(guide));
        QVERIFY(h.prompts.errors.isEmpty());
    }

    void aMissingGuideIsReportedNotOpened() {
        UrlRecorder browser;
        QDesktopServices::setUrlHandler("file", &browser, "open");
        ScriptedPrompts prompts;
        QTemporaryDir emptyInstallation;
        // The empty temporary folder serves as an installation with no help folder. The trailing
        // "/" matters, because the expected error text is the path followed by "/help/index.html".
        OpenUserGuide(nullptr, emptyInstallation.path().toStdString() + "/", prompts);
        QDesktopServices::unsetUrlHandler("file");
        QVERIFY(browser.opened.isEmpty());
        QCOMPARE(prompts.errors.size(), qsizetype(1));
        QVERIFY(prompts.errors[0].contains(emptyInstallation.path() + "/help/index.html"));
    }

    void aboutNamesVersionLicenceAndQt() {
        AboutDialog about;
        // Labels are looked up by object name. A missing label gives an empty string, so the
        // comparison fails instead of crashing.
        auto text = [&](const char* name) {
            QLabel* label = about.findChild<QLabel*>(name);
            return label ? label->text() : QString();
        };
        QCOMPARE(text("lblVersion"), QString("Version ") + ProductVersion());
        // This guards the comparison above: with an empty version, both sides would be "Version "
        // and would still match.
        QVERIFY(!QString(ProductVersion()).isEmpty());
        QCOMPARE(text("lblLicence"), QString::fromUtf8(ProductLicence()));
        QVERIFY(text("lblQtVersion").contains(qVersion()));
        QVERIFY(text("lblCopyright").contains("Halvik"));
    }
};

QV_DESIGNER_TEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
