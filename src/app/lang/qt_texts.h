#pragma once
// Qt's own texts on standard buttons ("&Yes", "&No", "Cancel", "OK") of message
// boxes and dialogs go through the run's translator too, so a question in
// German offers German answers. Only texts the language file translates are
// replaced; everything else stays as Qt has it.
#include <QTranslator>

namespace qv {

class QtTextsTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace qv
