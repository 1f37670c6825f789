/*
 * Walks a window's object tree and passes each design text through a text change (translation or
 * export). A text is written back only when the change altered it. QtLangForm::walk begins with
 * the window title and recurses through the children. WalkObject skips Qt helper objects and
 * objects marked to keep their text, sends actions to WalkAction and sends widgets to WalkWidget,
 * which picks the texts by widget kind. List and drop-down items pass through as one joined text,
 * and a translation is taken only when it keeps their count. TranslateWindow marks a window so it
 * is translated once, and exports it first in export mode.
 */
#include "app/lang/form_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "app/lang/lang_properties.h"
#include "core/lang/item_texts.h"
#include "core/lang/lang_startup.h"

namespace qv {

namespace {

using TextChange = LangForm::TextChange;

std::string Std(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The text after the change; an empty text is never looked up.
QString Changed(const TextChange& change, const QString& text) {
    if (text.isEmpty()) return text;
    // The core text change works on std::string, so the text goes through UTF-8 both ways.
    return Q(change(Std(text)));
}

// A missing property converts to false, so an unmarked object counts as not flagged.
bool Flag(const QObject* o, const char* property) { return o->property(property).toBool(); }

// The tooltip Qt makes up for an action without one of its own.
QString DefaultActionTip(QString text) {
    // For example, "&Open..." becomes "Open". With "A&&B", the character after a removed '&' is
    // skipped, so one '&' stays: "A&B".
    text.remove(QStringLiteral("..."));
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('&')) text.remove(i, 1);
    return text.trimmed();
}

void WalkAction(QAction* a, const TextChange& change) {
    if (a->isSeparator() || a->text().isEmpty()) return;
    // Decided before the text is changed, because the made-up tooltip follows the text. A tooltip
    // equal to the made-up one is left alone; only a tooltip of its own goes through the change.
    const bool ownTip = a->toolTip() != DefaultActionTip(a->text());
    QString text = Changed(change, a->text());
    if (text != a->text()) a->setText(text);
    if (ownTip) {
        QString tip = Changed(change, a->toolTip());
        if (tip != a->toolTip()) a->setToolTip(tip);
    }
}

template <typename Get, typename Set>
void ChangeText(const TextChange& change, Get get, Set set) {
    // The setter runs only on a real change, so untouched widgets get no setter call and emit no
    // change signals.
    QString before = get();
    QString after = Changed(change, before);
    if (after != before) set(after);
}

// Items of a list control as one text; a translation with another number of
// items is not taken (the items' positions are what the program reads).
void WalkItems(const TextChange& change, const QStringList& items, bool dropDown,
               const std::function<void(int, const QString&)>& set) {
    if (items.isEmpty()) return;
    std::vector<std::string> english;
    for (const QString& item : items) english.push_back(Std(item));
    // The items are changed as one text, so the whole list is looked up under one entry.
    std::string joined = dropDown ? JoinDropDownItems(english) : JoinListItems(english);
    std::string translated = change(joined);
    if (translated == joined) return;
    std::vector<std::string> parts = dropDown ? SplitDropDownItems(translated) : SplitListItems(translated);
    // A translation with a different number of items leaves every item in English rather than
    // shifting their positions.
    if (parts.size() != english.size()) return;
    // Only the items that differ are written, by index.
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i] != english[i]) set(int(i), Q(parts[i]));
}

void WalkTreeItem(QTreeWidgetItem* item, const TextChange& change) {
    // Only column 0 of each item is changed, then each of its children in turn.
    ChangeText(change, [&] { return item->text(0); }, [&](const QString& t) { item->setText(0, t); });
    for (int i = 0; i < item->childCount(); ++i) WalkTreeItem(item->child(i), change);
}

void WalkWidget(QWidget* w, const TextChange& change) {
    // A widget marked as holding data keeps its content (plain text, drop-down items, list items).
    // Its tooltip and accessible name are still changed.
    const bool data = Flag(w, kHoldsDataProperty);
    bool tipDone = false;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        ChangeText(change, [&] { return label->text(); }, [&](const QString& t) { label->setText(t); });
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        ChangeText(change, [&] { return box->title(); }, [&](const QString& t) { box->setTitle(t); });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            ChangeText(change, [&] { return tabs->tabText(i); }, [&](const QString& t) { tabs->setTabText(i, t); });
    } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
        // A button that shows an action takes the action's texts.
        if (!tool->defaultAction()) {
            ChangeText(change, [&] { return tool->toolTip(); }, [&](const QString& t) { tool->setToolTip(t); });
            ChangeText(change, [&] { return tool->text(); }, [&](const QString& t) { tool->setText(t); });
        }
        // The tool button's tooltip is settled here, or left to its action, so the general tooltip
        // step below skips it.
        tipDone = true;
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        ChangeText(change, [&] { return button->text(); }, [&](const QString& t) { button->setText(t); });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        if (!data) {
            // Signals are blocked, so setting the text does not reach connected slots as an edit.
            const QSignalBlocker quiet(memo);
            ChangeText(change, [&] { return memo->toPlainText(); }, [&](const QString& t) { memo->setPlainText(t); });
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An editable drop-down holds typed values; its items are values too.
        if (!data && !combo->isEditable()) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
            const QSignalBlocker quiet(combo);
            WalkItems(change, items, true, [&](int i, const QString& t) { combo->setItemText(i, t); });
        }
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (!data) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
            const QSignalBlocker quiet(list);
            WalkItems(change, items, false, [&](int i, const QString& t) { list->item(i)->setText(t); });
        }
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        // Header texts change only when the header is shown. Tree items change only in trees
        // marked as navigation lists; items of other trees are left as they are.
        if (!tree->isHeaderHidden()) {
            QTreeWidgetItem* header = tree->headerItem();
            for (int c = 0; c < tree->columnCount(); ++c)
                ChangeText(change, [&] { return header->text(c); }, [&](const QString& t) { header->setText(c, t); });
        }
        if (Flag(tree, kNavigationListProperty)) {
            const QSignalBlocker quiet(tree);
            for (int i = 0; i < tree->topLevelItemCount(); ++i) WalkTreeItem(tree->topLevelItem(i), change);
        }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            // Columns without a header item are skipped.
            if (QTableWidgetItem* header = table->horizontalHeaderItem(c))
                ChangeText(change, [&] { return header->text(); }, [&](const QString& t) { header->setText(t); });
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        ChangeText(change, [&] { return edit->placeholderText(); },
                   [&](const QString& t) { edit->setPlaceholderText(t); });
    }
    // Every widget walked gets its tooltip and accessible name changed; only a tool button's
    // tooltip is left to the branch above.
    if (!tipDone) ChangeText(change, [&] { return w->toolTip(); }, [&](const QString& t) { w->setToolTip(t); });
    ChangeText(change, [&] { return w->accessibleName(); }, [&](const QString& t) { w->setAccessibleName(t); });
}

void WalkObject(QObject* o, const TextChange& change) {
    // Qt's own helper parts ("qt_..." names) carry no design texts of ours.
    const bool own = !o->objectName().startsWith(QLatin1String("qt_")) && !Flag(o, kKeepTextProperty);
    if (own) {
        if (auto* a = qobject_cast<QAction*>(o))
            WalkAction(a, change);
        else if (o->isWidgetType())
            WalkWidget(static_cast<QWidget*>(o), change);
    }
    // A copy of the list: translating never adds parts, but a text change
    // may let a part rebuild its helpers.
    const QObjectList children = o->children();
    // Children are walked even under a skipped object, so a qt_ name or a keep-text mark covers
    // only that object itself.
    for (QObject* child : children) WalkObject(child, change);
}

}  // namespace

void QtLangForm::walk(const TextChange& change) {
    if (!window_) return;
    // A window marked keep-text keeps its title; its children are walked either way.
    if (!Flag(window_, kKeepTextProperty))
        ChangeText(change, [&] { return window_->windowTitle(); }, [&](const QString& t) { window_->setWindowTitle(t); });
    const QObjectList children = window_->children();
    for (QObject* child : children) WalkObject(child, change);
}

void TranslateWindow(QWidget* window) {
    Translator* lang = AppTranslator();
    // A window kept for reuse is shown again with its texts already translated.
    if (!lang || !window || window->property(kTranslatedProperty).toBool()) return;
    // Set before the walk, so a second call for the same window returns early.
    window->setProperty(kTranslatedProperty, true);
    QtLangForm form(window);
    // In export mode the English texts are exported before translateForm replaces them.
    if (LangExportMode()) lang->exportForm(form);
    lang->translateForm(form);
}

// Exports without checking or setting the translated mark, so it can run on any window at any
// time.
void ExportWindow(QWidget* window) {
    Translator* lang = AppTranslator();
    if (!lang || !window) return;
    QtLangForm form(window);
    lang->exportForm(form);
}

// A single string outside any window goes through the same translation, by way of a UTF-8
// std::string.
QString TranslatedText(const QString& english) { return Q(TranslateText(Std(english))); }

}  // namespace qv
