#pragma once
// The current text of a message or file-dialog filter, as Qt text. The texts
// are translated once at start-up (core/lang/messages.h).
#include <QString>

#include "core/lang/messages.h"

namespace qv {

inline QString Message(Msg id) { return QString::fromStdString(MessageText(id)); }

}  // namespace qv
