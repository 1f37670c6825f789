// Runs the designer's "/LangExport" start-up into a folder of its own and
// ends: FOLDER/lang/lang.ini then holds every text of every window and
// message. The shipped translations are checked against it.
//   lang_export_tool FOLDER
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "app/app/application.h"
#include "app/preview/preview_web_page.h"
#include "core/lang/lang_startup.h"
#include "designer_harness.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qv::PreviewWebPage::prepareBrowser();
    QApplication app(argc, argv);
    qv::InitAppResources();
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + "/";
    QDir().mkpath(folder + "lang");
    QFile control(folder + "lang/lang.ini");
    if (!control.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    control.write("[Language]\nCurrent=lang.ini\n");
    control.close();

    auto lang = qv::StartTranslator(folder.toStdString(), true);
    qv::SetAppTranslator(lang.get(), true);
    {
        qv::DesignerHarness designer("/LangExport");  // the export runs while the window is made
    }
    qv::SetAppTranslator(nullptr, false);
    return QFile::exists(folder + "lang/lang.ini") ? 0 : 1;
}
