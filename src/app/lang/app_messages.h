#pragma once
// The current text of a message or file-dialog filter, as Qt text. The texts
// are translated once at start-up (core/lang/messages.h).
#include <QString>
#include <QStringList>

#include "core/lang/messages.h"

namespace qv {

inline QString Message(Msg id) { return QString::fromStdString(MessageText(id)); }

// "Project Files (*.qvx)|*.qvx|All Files (*.*)|*.*" -> "Project Files (*.qvx);;All Files (*.*)".
inline QString QtFilterText(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        if (!description.contains("(" + patterns + ")")) description += " (" + patterns + ")";
        out << description;
    }
    return out.join(";;");
}

// A file-dialog filter of the message table, translated, in Qt's form.
inline QString MessageFilter(Msg id) { return QtFilterText(Message(id)); }

}  // namespace qv
