// The designer with a translator, as started: the messages translated before
// the main window exists, the window translated when it is first shown, and
// the export run of "/LangExport".
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "app/lang/app_messages.h"
#include "support/main_window_test_access.h"
#include "app/lang/qt_texts.h"
#include "core/lang/lang_escape.h"
#include "core/lang/lang_startup.h"
#include "core/lang/messages.h"
#include "core/project/project_writer.h"
#include "designer_harness.h"

using namespace qv;

namespace {

// Missing parent folders are created first. On failure, QVERIFY returns only from this helper, and
// the calling test carries on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Collects the captions of the settings navigation tree: each group, then its direct children, one
// level deep. The tree "NavSettings" must exist, or nav is null.
QStringList NavCaptions(MainWindow& w) {
    QStringList captions;
    auto* nav = w.findChild<QTreeWidget*>("NavSettings");
    for (int g = 0; g < nav->topLevelItemCount(); ++g) {
        captions << nav->topLevelItem(g)->text(0);
        for (int i = 0; i < nav->topLevelItem(g)->childCount(); ++i) captions << nav->topLevelItem(g)->child(i)->text(0);
    }
    return captions;
}

QString ProjectText(MainWindow& w) { return QString::fromStdString(BuildProjectText(w.tree(), w.paths(), false)); }

}  // namespace

class LangTest : public QObject {
    Q_OBJECT
private slots:
    // This runs after every test. The translator and the message texts are process-wide, so
    // without this reset one test's language would carry into the next.
    void cleanup() {
        SetAppTranslator(nullptr, false);
        ResetMessageTexts();
    }

    // The shipped German file made current: the main window speaks German
    // from its first showing, and translating it is no edit of the menu.
    void germanFileTranslatesTheMainWindow() {
        QTemporaryDir install;
        // The shipped file is copied and then moved to lang/de.ini in a temporary installation.
        // langcn.ini then makes it the current language.
        QFile::copy(QString(QUORVANE_BIN_DIR) + "lang/de.ini", install.path() + "/lang-de.ini");
        QDir(install.path()).mkpath("lang");
        QVERIFY(QFile::rename(install.path() + "/lang-de.ini", install.path() + "/lang/de.ini"));
        WriteFile(install.path() + "/lang/langcn.ini", "[Language]\nCurrent=de.ini\n");
        auto lang = StartTranslator((install.path() + "/").toStdString(), false);
        SetAppTranslator(lang.get(), false);
        // Messages are translated as soon as the translator is set, before any window exists.
        QCOMPARE(Message(Msg::Finished), QString("Fertig"));

        DesignerHarness h;
        MainWindow& w = h.window();
        const QString before = ProjectText(w);
        QVERIFY(ShownTitle(w).contains("Unbenannt"));  // the translated message, at creation
        // The title is translated when the window is created, but action texts only when it is
        // first shown, so "Open..." is still English here.
        QCOMPARE(TestAccess(w).actions().open->text(), QString("Open..."));  // window texts wait for the showing
        w.show();
        QCOMPARE(TestAccess(w).actions().open->text(), QString("Öffnen..."));
        QCOMPARE(w.findChild<QMenu*>("mnuFile")->title(), QString("&Datei"));
        QCOMPARE(w.findChild<QLabel*>("lblStructure")->text(), QString("Menüstruktur"));
        QVERIFY(NavCaptions(w).contains("Menüeintrag"));
        QVERIFY(NavCaptions(w).contains("Schrift"));
        auto* showEffect = w.findChild<QComboBox*>("cboEffectShow");
        QVERIFY(showEffect);
        QCOMPARE(showEffect->itemText(1), QString("Einblenden"));
        // The item's content is data, even where the file knows the text.
        QCOMPARE(w.findChild<QPlainTextEdit*>("mmoContent")->toPlainText(), QString("New Menu Item"));

        // Pending work is allowed to finish. Translating the window on showing must neither mark
        // the document modified nor change the project text.
        h.settle();
        QVERIFY(!w.documentModified());
        QCOMPARE(ProjectText(w), before);
    }

    // Drop-down items: a translation with or without the final bar, and one
    // with a different number of items, which is not taken (positions are values).
    void dropDownItemsAreTranslatedAsOneText() {
        QTemporaryDir install;
        WriteFile(install.path() + "/lang/langcn.ini", "[Language]\nCurrent=test.ini\n");
        // Three drop-down texts, joined by bars. The first translation lacks the final bar and the
        // second keeps it. The third offers two items for three, so it is not taken.
        WriteFile(install.path() + "/lang/test.ini",
                  "[Language]\nHorizontally|Vertically|=Waagrecht|Senkrecht\n"
                  "Auto|Left|Right|Up|Down|=Auto|Links|Rechts|Oben|Unten|\n"
                  "None|Simple|Complex|=Keiner|Einfach|\n");
        auto lang = StartTranslator((install.path() + "/").toStdString(), false);
        SetAppTranslator(lang.get(), false);
        DesignerHarness h;
        MainWindow& w = h.window();
        auto* layout = w.findChild<QComboBox*>("cboLayout");
        // The selection is recorded before showing, because translation replaces the item texts.
        // The index must stay the same, since positions are the stored values.
        const int chosen = layout->currentIndex();
        w.show();
        QCOMPARE(layout->itemText(0), QString("Waagrecht"));
        QCOMPARE(layout->itemText(1), QString("Senkrecht"));
        QCOMPARE(layout->currentIndex(), chosen);
        auto* direction = w.findChild<QComboBox*>("cboPopDir");
        QVERIFY(direction);
        // Five items; itemText(4) is the fifth, "Down", translated.
        QCOMPARE(direction->count(), 5);
        QCOMPARE(direction->itemText(4), QString("Unten"));
        auto* shadow = w.findChild<QComboBox*>("cboShadowType");
        QCOMPARE(shadow->count(), 3);
        // "None" stays English, because the three-item list was offered only two translations.
        QCOMPARE(shadow->itemText(0), QString("None"));
    }

    // The save question's buttons answer in the language of the file too.
    void standardButtonsOfMessageBoxesAreTranslated() {
        QTemporaryDir install;
        WriteFile(install.path() + "/lang/langcn.ini", "[Language]\nCurrent=de.ini\n");
        WriteFile(install.path() + "/lang/de.ini", "[Language]\n&Yes=&Ja\n&No=&Nein\n");
        auto lang = StartTranslator((install.path() + "/").toStdString(), false);
        SetAppTranslator(lang.get(), false);
        // QMessageBox takes its standard button texts from Qt's translators, so QtTextsTranslator
        // must be installed for "&Yes" to become "&Ja". It is removed at the end so later tests
        // see English.
        QtTextsTranslator qtTexts;
        QApplication::installTranslator(&qtTexts);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QString("&Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QString("&Nein"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Cancel"));  // not in the file
        QApplication::removeTranslator(&qtTexts);
    }

    void missingLanguageFileLeavesEnglish() {
        QTemporaryDir install;
        // The control file names a language file that does not exist. Both the window texts and
        // the messages stay English.
        WriteFile(install.path() + "/lang/langcn.ini", "[Language]\nCurrent=missing.ini\n");
        auto lang = StartTranslator((install.path() + "/").toStdString(), false);
        SetAppTranslator(lang.get(), false);
        DesignerHarness h;
        h.window().show();
        QCOMPARE(TestAccess(h.window()).actions().open->text(), QString("Open..."));
        QCOMPARE(Message(Msg::NeedSave), QString("Content of the menu has changed.\r\nDo you want to save the changes?"));
    }

    // "/LangExport": every window's texts and every message into the file
    // named by lang.ini, each mapped to itself, replacing translations.
    void exportRunWritesEveryWindowAndMessage() {
        QTemporaryDir install;
        const QString file = install.path() + "/lang/lang.ini";
        // The file starts with an old translation and an unrelated key. After the export,
        // "Open..." maps to itself and "Unrelated" keeps its value.
        WriteFile(file, "[Language]\nCurrent=lang.ini\nOpen...=Öffnen...\nUnrelated=Kept\n");
        auto lang = StartTranslator((install.path() + "/").toStdString(), true);
        SetAppTranslator(lang.get(), true);
        DesignerHarness h("/LangExport");
        // In the export run, the target list stays empty.
        QCOMPARE(h.window().findChild<QComboBox*>("cboTarget")->count(), 0);

        // A fresh Translator reads back what the export wrote to disk.
        Translator written(file.toStdString());
        const LangIniFile& ini = written.languageFile();
        // The keys cover window actions and menus, the wizard, messages, settings captions, and a
        // whole drop-down list as one bar-joined text. Each must map to itself.
        for (const char* key : {"Open...", "&File", "Publish Wizard", "Finished", "Menu Item", "Font",
                                "Welcome to the Publish Wizard", "None|Solid|Double|Dotted|Dashed|Groove|Ridge|Outset|Inset|"}) {
            QVERIFY2(ini.hasKey(kLangSection, key), key);
            QCOMPARE(QString::fromStdString(ini.read(kLangSection, key, "")), QString(key));
        }
        QCOMPARE(QString::fromStdString(ini.read(kLangSection, "Unrelated", "")), QString("Kept"));
        // Messages are stored escaped, so the English NeedSave text is passed through
        // EscapeLangText before it is looked up as a key.
        const std::string needSave = EscapeLangText(MessageEntryOf(Msg::NeedSave).english);
        QCOMPARE(ini.read(kLangSection, needSave, ""), needSave);
        // No key may be a separator "-", the default item content, or a link target such as
        // "_blank", because these are menu data and not window texts.
        for (const auto& [key, value] : ini.section(kLangSection)) {
            QVERIFY2(key != "-", "a separator was exported");
            QVERIFY2(key != "New Menu Item", "the item's content was exported");
            QVERIFY2(key.find("_blank") == std::string::npos, "link targets were exported");
        }
    }
};

QV_DESIGNER_TEST_MAIN(LangTest)
#include "lang_test.moc"
