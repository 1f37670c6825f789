// The designer as a desktop editor: the start on a named project, recent
// projects, the Edit and View menus, the toolbar's fixed captions, keyboard
// use of the settings panel, and per-user data of an installed designer.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/app/about_dialog.h"
#include "app/app/accessible_names.h"
#include "app/preview/browser_dialogs.h"
#include "app/settings/font_list_dialogs.h"
#include "app/settings/insertion_point_dialog.h"
#include "app/settings/options_dialog.h"
#include "app/templates/template_chooser.h"
#include "core/lang/lang_startup.h"
#include "core/lang/messages.h"
#include "core/lang/translator.h"
#include "core/model/records.h"
#include "core/model/tree_commands.h"
#include "core/panels/show_hide_page.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "core/settings/app_settings.h"
#include "core/settings/recent_files.h"
#include "designer_harness.h"
#include "support/main_window_test_access.h"

using namespace qv;

namespace {

// Watches for a modal window while trigger runs; closes it and says whether one opened.
bool ModalOpened(const std::function<void()>& trigger, const std::function<void(QWidget*)>& body = {}) {
    bool seen = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        watch.stop();
        seen = true;
        if (body) body(modal);
        if (modal->isVisible()) modal->close();
    });
    watch.start();
    trigger();
    watch.stop();
    return seen;
}

QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text();
    return texts;
}

// A digest of every file below folder (names and bytes), to show nothing was written there.
QByteArray FolderDigest(const QString& folder) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << it.next();
    files.sort();
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        hash.addData(file.toUtf8());
        hash.addData(f.readAll());
    }
    return hash.result();
}

bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target)) return false;
    }
    return true;
}

void MakeReadOnly(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList all{folder};
    while (it.hasNext()) all << it.next();
    for (const QString& path : all) {
        QFileInfo info(path);
        QFile::setPermissions(path, info.isDir() ? QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                                 : QFile::ReadOwner | QFile::ReadOther);
    }
}

void MakeWritable(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList all{folder};
    while (it.hasNext()) all << it.next();
    for (const QString& path : all) QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

class DesktopEditorTest : public QObject {
    Q_OBJECT
private slots:
    // A first run (the chooser wanted at start) on a named project shows only
    // the project; the same first run without a project shows the chooser.
    void startingOnAProjectOnAFirstRunShowsOnlyTheProject() {
        DesignerHarness saved;
        const QString project = saved.tempPath("site.qvx");
        saved.prompts.saveNames.push_back(project);
        QCOMPARE(saved.window().saveAsCommand(), SaveOutcome::Saved);

        for (bool named : {true, false}) {
            DesignerHarness h(named ? project : QString(), false);
            h.store.setValue(SettingName::ShowTemplates, "True");  // as on a first run
            h.create();
            MainWindow& w = h.window();
            const bool chooser = ModalOpened([&] {
                w.show();
                QTest::qWait(300);
            });
            QCOMPARE(chooser, !named);
            if (named) QCOMPARE(QString::fromStdString(w.documentFileName()), project);
            w.hide();
        }
    }

    void openRecentListsTheLastProjectsNewestFirstWithClear() {
        DesignerHarness h;
        MainWindow& w = h.window();
        const MainWindowActions& a = TestAccess(w).actions();
        QVERIFY(a.openRecent);
        QCOMPARE(MenuTexts(a.openRecent), QStringList({"Clear"}));
        QVERIFY(!a.clearRecent->isEnabled());

        const QString first = h.tempPath("first.qvx"), second = h.tempPath("second.qvx");
        h.prompts.saveNames = {first};
        QCOMPARE(w.saveAsCommand(), SaveOutcome::Saved);
        h.prompts.saveNames = {second};
        QCOMPARE(w.saveAsCommand(), SaveOutcome::Saved);
        QCOMPARE(MenuTexts(a.openRecent), QStringList({"&1 second.qvx", "&2 first.qvx", "Clear"}));
        QCOMPARE(a.openRecent->actions().first()->toolTip(), second);
        QCOMPARE(ReadRecentFiles(h.store), (std::vector<std::string>{second.toStdString(), first.toStdString()}));

        // Opening one from the list moves it to the top; an open dialog starts in its folder.
        a.openRecent->actions().at(1)->trigger();
        QCOMPARE(QString::fromStdString(w.documentFileName()), first);
        QCOMPARE(MenuTexts(a.openRecent).first(), QString("&1 first.qvx"));
        h.prompts.openNames = {""};
        a.open->trigger();
        QCOMPARE(h.prompts.startFolders.last(), QFileInfo(first).absolutePath() + "/");

        // A project deleted meanwhile is reported and taken off the list.
        QVERIFY(QFile::remove(second));
        a.openRecent->actions().at(1)->trigger();
        QCOMPARE(h.prompts.errors.size(), 1);
        QVERIFY(h.prompts.errors.first().contains(second));
        QCOMPARE(MenuTexts(a.openRecent), QStringList({"&1 first.qvx", "Clear"}));

        a.clearRecent->trigger();
        QCOMPARE(MenuTexts(a.openRecent), QStringList({"Clear"}));
        QVERIFY(ReadRecentFiles(h.store).empty());
    }

    // Open Recent asks about unsaved changes like Open: Cancel keeps the
    // changed menu, No opens the project and leaves the file as it was.
    void openRecentOnAChangedMenuAsksAndCancelKeepsIt() {
        DesignerHarness h;
        MainWindow& w = h.window();
        const MainWindowActions& a = TestAccess(w).actions();
        const QString first = h.tempPath("first.qvx"), second = h.tempPath("second.qvx");
        h.prompts.saveNames = {first};
        QCOMPARE(w.saveAsCommand(), SaveOutcome::Saved);
        h.prompts.saveNames = {second};
        QCOMPARE(w.saveAsCommand(), SaveOutcome::Saved);
        const std::string savedText = BuildProjectText(w.tree(), w.paths(), false);
        w.document().runCommand(TreeCommand::AddItem);
        const std::string changedText = BuildProjectText(w.tree(), w.paths(), false);
        QAction* firstEntry = a.openRecent->actions().at(1);
        QCOMPARE(firstEntry->toolTip(), first);

        h.prompts.answers = {Answer::Cancel};
        firstEntry->trigger();
        QCOMPARE(h.prompts.questions.size(), 1);
        QCOMPARE(QString::fromStdString(w.documentFileName()), second);
        QVERIFY(w.documentModified());
        QCOMPARE(BuildProjectText(w.tree(), w.paths(), false), changedText);

        h.prompts.answers = {Answer::No};
        firstEntry->trigger();
        QCOMPARE(h.prompts.questions.size(), 2);
        QCOMPARE(QString::fromStdString(w.documentFileName()), first);
        QVERIFY(!w.documentModified());
        MenuTree reread;
        ProjectPaths paths;
        IdCounter ids = 0;
        RestoreTree(second.toStdString(), reread, paths, ids);
        QCOMPARE(BuildProjectText(reread, paths, false), savedText);
    }

    void theChooserListsRecentProjectsAndOpensThemAsThemselves() {
        DesignerHarness h;
        MainWindow& w = h.window();
        const QString project = h.tempPath("mine.qvx");
        h.prompts.saveNames = {project};
        QCOMPARE(w.saveAsCommand(), SaveOutcome::Saved);
        w.newCommand();
        bool listed = false;
        QVERIFY(ModalOpened([&] { w.fromTemplatesCommand(); },
                            [&](QWidget* modal) {
                                auto* chooser = qobject_cast<TemplateChooser*>(modal);
                                QVERIFY(chooser);
                                QListWidget* recent = chooser->recentList();
                                listed = recent->count() == 1 && recent->item(0)->text() == "mine.qvx";
                                recent->setCurrentRow(0);
                                chooser->findChild<QPushButton*>("btnOk")->click();
                            }));
        QVERIFY(listed);
        QCOMPARE(QString::fromStdString(w.documentFileName()), project);  // the project itself, not a copy

        // Open Other... goes on to the open dialog.
        h.prompts.openNames = {""};
        QVERIFY(ModalOpened([&] { w.fromTemplatesCommand(); },
                            [](QWidget* modal) { modal->findChild<QPushButton*>("btnOpenOther")->click(); }));
        QCOMPARE(h.prompts.filters.size(), 2);  // the save above, then the open dialog
    }

    void editAndViewMenusHoldEveryCommandAndTheToolbarKeepsItsCaptions() {
        DesignerHarness h;
        MainWindow& w = h.window();
        const MainWindowActions& a = TestAccess(w).actions();
        QMenu* edit = w.menuBar()->findChild<QMenu*>("mnuEdit");
        QMenu* view = w.menuBar()->findChild<QMenu*>("mnuView");
        QVERIFY(edit && view);
        for (QAction* command : {a.undo, a.redo, a.cut, a.copy, a.paste, a.pasteAsChild, a.duplicate, a.deleteItem,
                                 a.addItem, a.addSubItem, a.addSeparator})
            QVERIFY2(edit->actions().contains(command), qPrintable(command->text()));
        for (QAction* command : {a.autoRefresh, a.refresh, a.designMode, a.phone})
            QVERIFY2(view->actions().contains(command), qPrintable(command->text()));
        QCOMPARE(a.paste->shortcut(), QKeySequence(QKeySequence::Paste));
        QCOMPARE(a.pasteAsChild->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        QCOMPARE(a.duplicate->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));

        // Duplicate, then Copy and Paste after the copy.
        w.tree().focusOnly(w.tree().top()->firstChild());
        a.duplicate->trigger();
        QCOMPARE(int(w.tree().top()->childCount()), 2);
        QCOMPARE(w.tree().focused(), w.tree().top()->lastChild());
        a.copy->trigger();
        QVERIFY(a.paste->isEnabled());
        w.tree().focusOnly(w.tree().top()->firstChild());
        a.paste->trigger();
        QCOMPARE(int(w.tree().top()->childCount()), 3);
        QCOMPARE(w.tree().focused(), w.tree().top()->children().at(1));

        // The menu names the step; the toolbar button keeps "Undo" and names it in its tooltip.
        QCOMPARE(a.undo->text(), QString("Undo Paste"));
        QCOMPARE(a.undoButton->text(), QString("Undo"));
        QVERIFY(a.undoButton->toolTip().startsWith("Undo Paste"));
        auto* bar = w.findChild<QToolBar*>("tbMain");
        const QList<QAction*> before = bar->actions();
        a.undoButton->trigger();
        QCOMPARE(int(w.tree().top()->childCount()), 2);
        QCOMPARE(a.undo->text(), QString("Undo Duplicate"));
        QCOMPARE(a.undoButton->text(), QString("Undo"));
        QCOMPARE(a.redoButton->text(), QString("Redo"));
        QCOMPARE(bar->actions(), before);
        QVERIFY(!bar->actions().contains(a.undo));  // the menu entry, with its changing text, is not on the toolbar
    }

    // Every toolbar command is also in a menu, so none is reachable only
    // through the overflow arrow of a narrow window.
    // Too narrow for every caption (a longer language, a small window), the
    // bar shows icons rather than hiding commands behind its overflow arrow.
    void theToolbarShowsEveryCommandAtAnyWidth() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* bar = w.findChild<QToolBar*>("tbMain");
        for (int width : {1280, 801}) {
            w.resize(width, 700);
            QTRY_COMPARE(w.width(), width);
            QTRY_VERIFY(bar->sizeHint().width() <= bar->width());
            for (QAction* action : bar->actions()) {
                if (action->isSeparator() || !action->isVisible()) continue;
                QWidget* button = bar->widgetForAction(action);
                QTRY_VERIFY2(button && button->isVisible() && bar->rect().contains(button->geometry()),
                             qPrintable(action->text() + " at " + QString::number(width)));
            }
            const auto style = bar->toolButtonStyle();
            QCOMPARE(style, width == 1280 ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
            // The buttons with a drop-down follow the bar.
            QCOMPARE(w.findChild<QToolButton*>("tbtnPreview")->toolButtonStyle(), style);
        }
    }

    void everyToolbarCommandIsInAMenu() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QList<QAction*> inMenus;
        for (QMenu* menu : w.menuBar()->findChildren<QMenu*>()) inMenus << menu->actions();
        const MainWindowActions& a = TestAccess(w).actions();
        for (QAction* action : w.findChild<QToolBar*>("tbMain")->actions()) {
            if (action->isSeparator() || !action->isVisible()) continue;
            QAction* shown = action;
            if (auto* button = qobject_cast<QToolButton*>(w.findChild<QToolBar*>("tbMain")->widgetForAction(action));
                button && button->defaultAction())
                shown = button->defaultAction();
            if (shown == a.undoButton) shown = a.undo;
            if (shown == a.newDocument) shown = a.blankMenu;  // New on the toolbar is File > New > Blank Menu
            if (shown == a.redoButton) shown = a.redo;
            QVERIFY2(inMenus.contains(shown), qPrintable(shown->text()));
        }
    }

    // Keyboard only: from the structure tree to the page list, down to the
    // Effect page, into its first drop-down, and a new effect.
    void keyboardReachesTheEffectPageAndChangesAValue() {
        DesignerHarness h;
        MainWindow& w = h.window();
        const MainWindowActions& a = TestAccess(w).actions();
        MenuNode* item = w.tree().top()->firstChild();
        w.tree().focusOnly(item);
        a.addSubItem->trigger();
        w.tree().focusOnly(item);  // the item now opens a sub-menu
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTreeView* tree = TestAccess(w).structureView();
        tree->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));

        QWidget* nav = w.findChild<QWidget*>("NavSettings");
        for (int i = 0; i < 60 && QApplication::focusWidget() != nav; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), nav);

        QWidget* effectPage = w.findChild<QWidget*>("tbGroupEffect");
        QVERIFY(effectPage);
        for (int i = 0; i < 40 && !effectPage->isVisible(); ++i) QTest::keyClick(nav, Qt::Key_Down);
        QVERIFY(effectPage->isVisible());

        auto* show = effectPage->findChild<QComboBox*>(kEffectShowControl);
        QVERIFY(show);
        for (int i = 0; i < 40 && QApplication::focusWidget() != show; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(show));
        const std::string before = item->text(colGroupProperties);
        const int index = show->currentIndex();
        QTest::keyClick(show, Qt::Key_Down);
        QCOMPARE(show->currentIndex(), index + 1);
        QVERIFY(item->text(colGroupProperties) != before);

        // Ctrl+Page Up and Down step through the pages from inside a page.
        QWidget* page = nullptr;
        for (QWidget* p : effectPage->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (p->isVisible()) page = p;
        QTest::keyClick(show, Qt::Key_PageDown, Qt::ControlModifier);
        QVERIFY(!effectPage->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QVERIFY(effectPage->isVisible());
        Q_UNUSED(page);
        w.hide();
    }

    void tabLeavesTheContentBoxAndThePreviewIsNotInTheTabChain() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* content = w.findChild<QPlainTextEdit*>("mmoContent");
        QVERIFY(content && content->isVisible());
        content->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(content));
        const QString caption = content->toPlainText();
        QTest::keyClick(content, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != content);
        QCOMPARE(content->toPlainText(), caption);

        // Round the whole Tab chain: the preview never takes the focus, and
        // a screen reader has a name for every stop (its own, or its label's).
        QWidget* preview = reinterpret_cast<QWidget*>(TestAccess(w).preview());
        QStringList unnamedStops;
        for (int i = 0; i < 300; ++i) {
            QWidget* at = QApplication::focusWidget();
            QVERIFY2(!preview->isAncestorOf(at), qPrintable(at->metaObject()->className()));
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(at);
            if (read && read->text(QAccessible::Name).isEmpty() && read->relations(QAccessible::Label).isEmpty() &&
                !unnamedStops.contains(at->metaObject()->className()))
                unnamedStops << at->metaObject()->className();
            QTest::keyClick(at, Qt::Key_Tab);
        }
        QCOMPARE(unnamedStops.join("; "), QString());
        w.hide();
    }

    // The main window's controls all have names (the AT-SPI test reads them as a screen reader does).
    void everyControlHasAnAccessibleName() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(UnnamedControls(&w).join("; "), QString());
        QCOMPARE(TestAccess(w).structureView()->accessibleName(), QString("Menu Structure"));
        // The two Built-in buttons of the arrow card say which state they fill.
        const QString out = w.findChild<QWidget*>("btnArrowBuiltIn")->accessibleName();
        const QString over = w.findChild<QWidget*>("btnArrowOverBuiltIn")->accessibleName();
        QVERIFY2(out.endsWith(": Built-in") && out.contains("Mouse Out"), qPrintable(out));
        QVERIFY2(over.endsWith(": Built-in") && over.contains("Mouse Over"), qPrintable(over));
        w.hide();
    }

    // New's and Preview's drop-downs open from the keyboard, as split buttons do.
    void theToolbarsDropDownsOpenByKeyboard() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}, {Qt::Key_F4, Qt::NoModifier}};
        for (const char* name : {"tbtnNew", "tbtnPreview"}) {
            auto* button = w.findChild<QToolButton*>(name);
            QVERIFY(button && button->menu());
            for (const auto& k : keys) {
                // The menu runs its own loop: it is looked at and closed from inside it.
                auto opened = std::make_shared<QPointer<QMenu>>();
                QTimer::singleShot(0, button, [opened] {
                    *opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    if (*opened) (*opened)->close();
                });
                button->setFocus();
                QTest::keyClick(button, k.key, k.modifiers);
                QTest::qWait(20);
                QVERIFY2(opened->data() == button->menu(), name);
            }
            QTest::keyClick(button, Qt::Key_Up);  // other keys stay the button's
            QVERIFY(!QApplication::activePopupWidget());
        }
    }

    // Every dialog names its controls when shown, as the main window does.
    void everyDialogNamesItsControls() {
        QTemporaryDir folder;
        const QString page = folder.filePath("page.htm");
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body>\n<p>text</p>\n</body></html>\n");
        file.close();
        const std::vector<std::function<QDialog*()>> dialogs = {
            [] { return new AboutDialog; },
            [&] { return new InsertionPointDialog(page, PagePosition{1, 0}); },
            [] { return new FontStackDialog; },
            [] { return new FontListDialog; },
            [] { return new BrowserEditDialog(BrowserEntry{"Firefox", "/usr/bin/firefox"}, DefaultBrowserServices()); },
            [] {
                return new BrowserListDialog("Firefox|/usr/bin/firefox\r\n", DetectedBrowser{}, {},
                                             DefaultBrowserServices());
            },
        };
        for (const auto& make : dialogs) {
            std::unique_ptr<QDialog> dialog(make());
            dialog->show();
            QCOMPARE(dialog->objectName() + ": " + UnnamedControls(dialog.get()).join("; "),
                     dialog->objectName() + ": ");
            dialog->hide();
        }
    }

    // An installed designer: the installation folder is read-only and shared.
    // The language choice goes into the user's settings and a template into
    // the user's templates folder; the installation stays as it was.
    void installedUserSwitchesLanguageAndSavesATemplate() {
        QTemporaryDir root;
        const QString install = root.path() + "/lib/quorvane/";
        for (const char* folder : {"lang", "templates", "res"})
            QVERIFY(CopyFolder(QString(QUORVANE_BIN_DIR) + folder, install + folder));
        MakeReadOnly(install);
        const QByteArray digest = FolderDigest(install);
        QVERIFY(!digest.isEmpty());

        auto lang = StartTranslator(install.toStdString(), false);
        SetAppTranslator(lang.get(), false);
        {
            DesignerHarness h(QString(), false);
            h.installFolder = install;
            h.userTemplatesFolder = root.path() + "/home/.local/share/Halvik/Quorvane/templates/";
            h.create();
            MainWindow& w = h.window();

            bool applied = false;
            TestAccess(w).services().runOptions = [&](OptionsDialog& d) {
                auto* choice = d.findChild<QComboBox*>("cboLanguage");
                const int german = choice->findText("Deutsch");
                if (german < 0 || !choice->isEnabled()) return;
                choice->setCurrentIndex(german);
                d.accept();
                applied = true;
            };
            w.optionsCommand();
            QVERIFY(applied);
            QVERIFY(h.prompts.errors.isEmpty());
            QCOMPARE(ReadLanguageChoice(h.store), std::optional<std::string>("de.ini"));
            // The next start reads the choice: German texts.
            auto next = StartTranslator(install.toStdString(), false, {}, ReadLanguageChoice(h.store));
            QCOMPARE(next->translate("Finished"), std::string("Fertig"));
            SetAppTranslator(lang.get(), false);

            // Save as Template... is there without "/TemplatesMode" and opens in the user's folder.
            const MainWindowActions& a = TestAccess(w).actions();
            QVERIFY(a.saveAsTemplate->isVisible() && a.saveAsTemplate->isEnabled());
            h.prompts.saveNames = {h.userTemplatesFolder + "Mine"};
            a.saveAsTemplate->trigger();
            QCOMPARE(h.prompts.startFolders.last(), h.userTemplatesFolder);
            QVERIFY(QFileInfo::exists(h.userTemplatesFolder + "Mine.qvx"));
            QCOMPARE(QString::fromStdString(w.documentFileName()), QString());  // the document stays untitled

            // The chooser lists it with the shipped templates.
            QStringList names;
            QVERIFY(ModalOpened([&] { w.fromTemplatesCommand(); },
                                [&](QWidget* modal) { names = qobject_cast<TemplateChooser*>(modal)->templateNames(); }));
            QVERIFY(names.contains("Mine"));
            QVERIFY(names.size() > 1);
        }
        SetAppTranslator(nullptr, false);
        ResetMessageTexts();
        QCOMPARE(FolderDigest(install), digest);
        MakeWritable(install);
    }

    void aBrowserThatCannotStartIsReported() {
        DesignerHarness h;
        MainWindow& w = h.window();
        TestAccess(w).services().launch = [](const BrowserLaunch&) { return false; };
        TestAccess(w).actions().preview->trigger();
        QCOMPARE(h.prompts.errors.size(), 1);
        QVERIFY(h.prompts.errors.first().startsWith("The browser could not be started"));
    }
};

QV_DESIGNER_TEST_MAIN(DesktopEditorTest)
#include "desktop_editor_test.moc"
