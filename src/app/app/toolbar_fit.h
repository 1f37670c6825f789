#pragma once
// Keeps every command of a tool bar on screen: the buttons show their
// captions while all of them fit the bar's width and only their icons (with
// the caption as tooltip) when a longer language or a narrow window would
// otherwise push commands behind the bar's overflow arrow.
#include <QObject>

class QToolBar;

namespace qv {

class ToolBarFit : public QObject {
public:
    explicit ToolBarFit(QToolBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    QToolBar* bar_;
    bool fitting_ = false;
    int captionWidth_ = -1;  // the bar's width with captions; -1 until measured
};

}  // namespace qv
