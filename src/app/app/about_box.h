#pragma once
// The About window: product, version, licence and the Qt version in use.
#include <QDialog>

namespace qv {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};

}  // namespace qv
