#pragma once
// An input field with a history drop-down: an editable combo box whose items
// are a history list and whose text is what the user typed or picked.
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace qv {

QComboBox* MakeHistoryCombo(QWidget* parent, const char* objectName);

// Replaces the drop-down items with the list and keeps the typed text.
void SetHistoryItems(QComboBox* combo, const std::vector<std::string>& list);

std::string FieldText(const QComboBox* combo);

}  // namespace qv
