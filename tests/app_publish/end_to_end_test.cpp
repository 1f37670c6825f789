// One publish from the wizard to a browser: the menu is inserted into a page,
// its resources and the run-time copied beside it, and the page opened from
// its folder in headless Chromium shows the menu with its pictures.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include "app/publish/place_menu_page.h"
#include "publish_harness.h"

using namespace qv;

namespace {

const char* kChromium = "/usr/bin/chromium";

// The page reports after loading which pictures the browser could show.
const char* kPage =
    "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>Shop</title>\r\n</head>\r\n<body>\r\n<p>Welcome</p>\r\n"
    "<script>\r\n"
    "window.addEventListener('load', function () {\r\n"
    "  var shown = [], broken = [];\r\n"
    "  for (var i = 0; i < document.images.length; i++) {\r\n"
    "    var im = document.images[i], name = im.getAttribute('src');\r\n"
    "    (im.complete && im.naturalWidth > 0 ? shown : broken).push(name);\r\n"
    "  }\r\n"
    "  document.documentElement.setAttribute('data-shown', shown.join(' '));\r\n"
    "  document.documentElement.setAttribute('data-broken', broken.join(' '));\r\n"
    "});\r\n"
    "</script>\r\n</body>\r\n</html>\r\n";

QString ArtifactsFolder(const QString& fallback) {
    QString folder = qEnvironmentVariable("QV_ARTIFACTS");
    if (folder.isEmpty()) return fallback;
    QDir().mkpath(folder);
    return folder;
}

// Runs headless Chromium on a local page; "" when it did not finish.
QByteArray RunChromium(const QString& page, const QStringList& extra) {
    QTemporaryDir profile;
    QStringList args = {"--headless",
                        "--no-sandbox",
                        "--disable-gpu",
                        "--disable-background-networking",
                        "--disable-component-update",
                        "--no-first-run",
                        "--user-data-dir=" + profile.path(),
                        "--virtual-time-budget=3000"};
    args << extra << QUrl::fromLocalFile(page).toString();
    QProcess chromium;
    chromium.start(kChromium, args);
    if (!chromium.waitForFinished(90000)) {
        chromium.kill();
        chromium.waitForFinished();
        return {};
    }
    return chromium.readAllStandardOutput();
}

QString Attribute(const QString& dom, const QString& name) {
    QRegularExpression re(name + "=\"([^\"]*)\"");
    QRegularExpressionMatch m = re.match(dom);
    return m.hasMatch() ? m.captured(1) : QString("(missing)");
}

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void publishedPageShowsTheMenuWithItsPictures() {
        if (!QFileInfo(kChromium).isExecutable()) QSKIP("Chromium is not installed");
        if (!QFile::exists(QUORVANE_BIN_DIR "res/menu.js")) QSKIP("the build provides no res/menu.js");
        PublishHarness h(QUORVANE_BIN_DIR);
        h.writeFile("site/index.htm", kPage);
        const QString page = h.path("site/index.htm");
        // The shipped example's own web paths, written with their trailing slashes.
        h.open(h.source("images/", "js/"));
        h.start(PublishWay::InsertIntoPage);
        h.find<QComboBox>("cboPageFile")->setEditText(page);
        // The wizard's defaults all the way: the files go where the page will look.
        QCOMPARE(h.next(), WizardPage::tbCopyRes);
        const QString artifacts = ArtifactsFolder(h.path(""));
        h.wizard().show();  // laid out as the user sees it
        QCoreApplication::processEvents();
        QVERIFY(h.wizard().grab().save(artifacts + "/wizard-copy-files.png"));
        QCOMPARE(h.next(), WizardPage::tbResPath);
        QCOMPARE(h.next(), WizardPage::tbPlaceMenu);
        QPlainTextEdit* editor = h.find<PlaceMenuPage>("tbPlaceMenu")->editor();
        editor->setTextCursor(
            QTextCursor(editor->document()->findBlockByNumber(6)));  // before "<p>Welcome</p>"
        h.button("btnInsert")->click();
        h.button("btnSave")->click();
        QCOMPARE(h.next(), WizardPage::tbFinished);
        QVERIFY(h.wizard().grab().save(artifacts + "/wizard-finished.png"));
        QVERIFY(h.prompts.warnings.isEmpty());
        QVERIFY(QFile::exists(h.path("site/js/menu.js")));

        const QString dom = QString::fromUtf8(RunChromium(page, {"--dump-dom"}));
        QVERIFY2(!dom.isEmpty(), "Chromium gave no page");
        // Outside every script the captions can only come from the run-time.
        QString drawn = dom;
        drawn.remove(
            QRegularExpression("<script[^>]*>.*?</script>", QRegularExpression::DotMatchesEverythingOption));
        for (const char* caption : {">Home<", ">Products<"})
            QVERIFY2(drawn.contains(caption),
                     qPrintable(QString(caption) + " not drawn in\n" + drawn.left(3000)));
        const QString shown = Attribute(dom, "data-shown");
        QCOMPARE(Attribute(dom, "data-broken"), QString());
        QVERIFY2(shown.contains("images/icon.png") && shown.contains("images/arrow.png"), qPrintable(shown));

        const QString shot = artifacts + "/published-page.png";
        QFile::remove(shot);
        RunChromium(page, {"--screenshot=" + shot, "--window-size=800,400", "--hide-scrollbars"});
        QVERIFY2(QFileInfo(shot).size() > 0, qPrintable(shot));
        qInfo("screenshot: %s", qPrintable(shot));
    }
};

QV_PUBLISH_TEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
