// Pictures whose file names hold "#", "?", "%" or a blank show in the
// preview and in a page published by quorvane-cli: the addresses built from
// their names are encoded, so Chromium asks for the files that are there.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/app/main_window.h"
#include "app/preview/preview_pane.h"
#include "core/model/records.h"
#include "designer_harness.h"
#include "support/main_window_test_access.h"
#include "support/page_script.h"

using namespace qv;

namespace {

const QStringList kNames = {"a#b.gif", "c d%e?.gif"};

// Two different pictures, 3x2 and 2x3 pixels, so each one's size shows it loaded.
QByteArray Gif(int width, int height) {
    QByteArray gif = QByteArray("GIF89a") + char(width) + char(0) + char(height) + char(0);
    gif += QByteArray::fromHex("800000ff0000ffffff");                   // 2-colour table: red, white
    gif += QByteArray::fromHex("2c00000000") + char(width) + char(0) + char(height) + char(0) + char(0);
    // LZW data for width*height pixels of colour 0: min code size 2, then
    // clear, the pixels as literal codes 0 (3 bits each), end.
    const int pixels = width * height;
    quint32 bits = 0;
    int count = 0;
    QByteArray data;
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data += char(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    put(4);
    for (int i = 0; i < pixels; ++i) {
        put(0);
        if (i % 2 == 1) put(4);  // a clear code now and then keeps the code size at 3 bits
    }
    put(5);
    if (count > 0) data += char(bits & 0xFF);
    gif += char(2) + QByteArray(1, char(data.size())) + data + char(0) + ';';
    return gif;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

QByteArray ProjectWithPictures(const QString& folder) {
    IdCounter counter = 0;
    QByteArray text = "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=images\r\nScriptPath=js\r\nLinkPrefixion=\r\n[menu]\r\nmi0=" +
                      QByteArray::fromStdString(DefaultGlobalRecord()) + "\r\n";
    for (int i = 0; i < kNames.size(); ++i) {
        std::string item = DefaultItemRecord("1", "Picture", counter);
        item = SetField(item, ItemField::Image, (folder + kNames[i]).toStdString());
        item = SetField(item, ItemField::ImageOver, (folder + kNames[i]).toStdString());
        text += "mi" + QByteArray::number(i + 1) + "=" + QByteArray::fromStdString(item) + "\r\n";
    }
    return text;
}

using qv::testing::Evaluate;

// "WIDTHxHEIGHT" of every picture of the page whose address names the
// pictures' folder, in page order; "0x0" for one that did not load.
// The menu draws into a shadow root: pictures are looked for inside those too.
#define QV_ALL_IMAGES \
    "(function all(root) { var found = Array.from(root.querySelectorAll('img'));" \
    "  root.querySelectorAll('*').forEach(function (e) { if (e.shadowRoot) found = found.concat(all(e.shadowRoot)); });" \
    "  return found; })(document)"
const char* kPictureSizes = QV_ALL_IMAGES R"JS(
  .filter(function (i) { return i.getAttribute('src').indexOf('pics') >= 0; })
    .map(function (i) { return (i.complete ? i.naturalWidth : 0) + 'x' + (i.complete ? i.naturalHeight : 0); })
    .join(' ')
)JS";

}  // namespace

class SpecialNamesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesWithSpecialNamesShowInThePreview() {
        QTemporaryDir files;
        const QString pics = files.path() + "/pics/";
        WriteFile(pics + kNames[0], Gif(3, 2));
        WriteFile(pics + kNames[1], Gif(2, 3));
        WriteFile(files.path() + "/menu.qvx", ProjectWithPictures(pics));

        DesignerHarness h(files.path() + "/menu.qvx");
        h.window().show();
        QVERIFY(h.waitForPreview());
        QWebEnginePage* page = TestAccess(h.window()).preview()->view()->page();
        // One picture per item (the hovered one is the same file).
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(page, kPictureSizes).toString(), QString("3x2 2x3"), 10000);

        // A picture changed on disk shows changed at the next refresh.
        WriteFile(pics + kNames[0], Gif(4, 1));
        TestAccess(h.window()).actions().refresh->trigger();
        QVERIFY(h.waitForPreview());
        page = TestAccess(h.window()).preview()->view()->page();
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(page, kPictureSizes).toString(), QString("4x1 2x3"), 10000);
    }

    void picturesWithSpecialNamesShowInAPublishedPage() {
        QTemporaryDir files;
        const QString pics = files.path() + "/pics/";
        WriteFile(pics + kNames[0], Gif(3, 2));
        WriteFile(pics + kNames[1], Gif(2, 3));
        WriteFile(files.path() + "/menu.qvx", ProjectWithPictures(pics));
        const QString site = files.path() + "/site/";
        WriteFile(site + "index.htm", "<html><head><title>Site</title></head><body>\r\n</body></html>\r\n");

        QProcess cli;
        cli.start(QUORVANE_BIN_DIR "quorvane-cli", {"publish", files.path() + "/menu.qvx", "--page", site + "index.htm",
                                                    "--line", "1", "--column", "0"});
        QVERIFY(cli.waitForFinished(30000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
        for (const QString& name : kNames) QVERIFY2(QFile::exists(site + "images/" + name), qPrintable(name));

        // The published page in a browser of its own, as a visitor sees it.
        QWebEngineView view;
        view.resize(800, 400);
        view.show();
        QEventLoop loop;
        connect(&view, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        view.load(QUrl::fromLocalFile(site + "index.htm"));
        loop.exec();
        const char* publishedSizes = QV_ALL_IMAGES R"JS(
          .filter(function (i) { return i.getAttribute('src').indexOf('images/') == 0 &&
                                                                   i.getAttribute('src') != 'images/blank.gif'; })
            .map(function (i) { return i.getAttribute('src') + '=' + (i.complete ? i.naturalWidth : 0) + 'x' +
                                       (i.complete ? i.naturalHeight : 0); })
            .join(' ')
        )JS";
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(view.page(), publishedSizes).toString(),
                                  QString("images/a%23b.gif=3x2 images/c%20d%25e%3F.gif=2x3"),
                                  10000);
    }
};

QV_DESIGNER_TEST_MAIN(SpecialNamesTest)
#include "special_names_test.moc"
