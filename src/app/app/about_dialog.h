#pragma once
// The About window: product, version, licence and the Qt version in use.
#include <QDialog>

namespace qv {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace qv
