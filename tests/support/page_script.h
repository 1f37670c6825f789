#pragma once
// Runs a script in a web page and waits for its result (an invalid QVariant
// when the page gives none within five seconds), for tests that look into
// the preview.
#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>

namespace qv::testing {

inline QVariant Evaluate(QWebEnginePage* page, const QString& script) {
    QVariant result;
    QEventLoop loop;
    page->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

}  // namespace qv::testing
