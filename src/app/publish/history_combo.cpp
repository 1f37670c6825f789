#include "app/publish/history_combo.h"

#include <QComboBox>
#include <QCompleter>

namespace qv {

QComboBox* MakeHistoryCombo(QWidget* parent, const char* objectName) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    // The history changes only when the wizard accepts an entry, never on Enter.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(30);
    // Completion must not change the letter case of a typed path.
    if (combo->completer()) combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    return combo;
}

void SetHistoryItems(QComboBox* combo, const std::vector<std::string>& list) {
    const QString text = combo->currentText();
    combo->clear();
    for (const std::string& entry : list) combo->addItem(QString::fromStdString(entry));
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

std::string FieldText(const QComboBox* combo) { return combo->currentText().toStdString(); }

}  // namespace qv
