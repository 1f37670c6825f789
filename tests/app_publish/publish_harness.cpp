#include "publish_harness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTest>

#include "app/preview/preview_web_page.h"
#include "core/script/resources.h"

namespace qv {

void ScriptedPublishPrompts::warn(QWidget*, const QString& message) { warnings << message; }

// The question and its kind are recorded before answering, so a test can check them even when no
// answer was queued; an empty queue fails the test and answers No.
bool ScriptedPublishPrompts::askYesNo(QWidget*, const QString& question, MessageKind kind) {
    questions << question;
    questionKinds << kind;
    if (answers.empty()) {
        QTest::qFail(qPrintable("unexpected question: " + question), __FILE__, __LINE__);
        return false;
    }
    bool a = answers.front();
    answers.pop_front();
    return a;
}

// An empty queue gives an empty name, the same value the Browse test uses for a cancelled dialog.
static QString Take(std::deque<QString>& names) {
    if (names.empty()) return {};
    QString n = names.front();
    names.pop_front();
    return n;
}

QString ScriptedPublishPrompts::openFileName(QWidget*, const QString& startName, const QString& filter) {
    dialogs << "open|" + startName + "|" + filter;
    return Take(openNames);
}

QString ScriptedPublishPrompts::saveFileName(QWidget*, const QString& startName, const QString& filter) {
    dialogs << "save|" + startName + "|" + filter;
    return Take(saveNames);
}

QString ScriptedPublishPrompts::chooseFolder(QWidget*, const QString& title, const QString& label,
                                             const QString& startFolder) {
    dialogs << "folder|" + title + "|" + label + "|" + startFolder;
    return Take(folders);
}

// A square in the given colour with a white square in the middle covering half its side: size 16
// fills 8 by 8 from (4, 4), and size 10 fills 5 by 5 from (2, 2).
static void SavePicture(const QString& path, QColor colour, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter p(&image);
    p.fillRect(size / 4, size / 4, size / 2, size / 2, Qt::white);
    p.end();
    if (!image.save(path, "PNG")) qFatal("cannot write %s", qPrintable(path));
}

PublishHarness::PublishHarness(const QString& installFolder) {
    if (!dir_.isValid()) qFatal("no temporary folder");
    QDir(dir_.path()).mkpath("pics");
    QDir(dir_.path()).mkpath("site");
    SavePicture(path("pics/icon.png"), QColor(200, 30, 30), 16);
    SavePicture(path("pics/arrow.png"), QColor(30, 30, 200), 10);
    // With no install folder a minimal one is made here; the path ends in "/", like a given folder
    // is expected to.
    if (installFolder.isEmpty()) {
        QDir(dir_.path()).mkpath("install/res");
        writeFile("install/res/menu.js", kTestRuntime);
        writeFile("install/res/blank.gif", "GIF89a-blank");
        installFolder_ = path("install/");
    } else {
        installFolder_ = installFolder;
    }
}

// The wizard was built on this harness's store and prompts, so it is destroyed first.
PublishHarness::~PublishHarness() { wizard_.reset(); }

void PublishHarness::writeFile(const QString& relative, const QByteArray& contents) const {
    QFile f(path(relative));
    // A failed open or a short write ends the test run.
    if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(relative));
}

QByteArray PublishHarness::readFile(const QString& relative) const {
    QFile f(path(relative));
    // A missing file and an empty file both read as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString PublishHarness::writePage(const QString& name) const {
    writeFile(name, kTestPage);
    return path(name);
}

PublishSource PublishHarness::source(const std::string& imagePath, const std::string& scriptPath) const {
    QFile example(QUORVANE_SOURCE_DIR "examples/nested-menu.qvx");
    if (!example.open(QIODevice::ReadOnly)) qFatal("the example menu is missing");
    QString text = QString::fromUtf8(example.readAll());
    const QString icon = path("pics/icon.png");
    // The record of "Home" gets the generated icon in both of its picture fields.
    text.replace("kxe1,,Home,,,", "kxe1,,Home," + icon + "," + icon + ",");
    // The example's arrows are shipped images; the wizard tests use their own.
    text.replace(QRegularExpression(R"(<res>\\chevron-right-(dark|light)\.png)"), path("pics/arrow.png"));
    PublishSource source;
    source.projectText = text.toStdString();
    source.nodeRecords = NodeRecordsOfProject(source.projectText);
    source.paths.imagePath = imagePath;
    source.paths.scriptPath = scriptPath;
    source.installFolder = installFolder_.toStdString();
    source.menuName = "shop.qvx";
    return source;
}

PublishWizard& PublishHarness::open(const PublishSource& source) {
    // The old wizard is destroyed before the new one is made, so only one exists at a time.
    wizard_.reset();
    wizard_ = std::make_unique<PublishWizard>(source, store, prompts);
    wizard_->show();
    wizard_->activateWindow();
    // A wizard that does not become active only gives a warning; the test goes on.
    if (!QTest::qWaitForWindowActive(wizard_.get())) qWarning("the wizard did not become active");
    return *wizard_;
}

WizardPage PublishHarness::next() {
    button("btnNext")->click();
    return page();
}

WizardPage PublishHarness::back() {
    button("btnBack")->click();
    return page();
}

WizardPage PublishHarness::start(PublishWay way) {
    // Indexed by the PublishWay value, so this order must follow the enum's order.
    static const char* names[] = {"rdoInsertPage", "rdoCopyCode", "rdoIncludeFile", "rdoResourcesOnly"};
    next();
    find<QRadioButton>(names[int(way)])->click();
    return next();
}

int RunPublishTests(int argc, char* argv[], QObject* testObject) {
    // Both the context-sharing attribute and the browser preparation come before the QApplication
    // is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    PreviewWebPage::prepareBrowser();
    QApplication app(argc, argv);
    return QTest::qExec(testObject, argc, argv);
}

}  // namespace qv
