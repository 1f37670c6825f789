// The filters of the wizard's file dialogs in the form Qt's dialogs read.
#include <QTest>

#include "app/publish/publish_messages.h"
#include "app/publish/publish_prompts.h"
#include "publish_harness.h"

using namespace qv;

class DialogFilterTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a filter with the string Qt's file dialogs expect: "Description (patterns)"
    // entries joined by ";;".
    void patternsAreSpaceSeparatedInBrackets_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("web pages")
            << Message(Msg::WebPageFilter)
            << "HTML Files (*.htm *.html *.asp *.aspx *.pl *.jsp *.cfm *.ph?);;All Files (*.*)";
        QTest::newRow("include files") << Message(Msg::JsFilter) << "JavaScript Files (*.js);;All Files (*.*)";
        // A filter written as "description|patterns" has its ';' separators turned into spaces
        // inside brackets.
        QTest::newRow("no brackets in the description") << "Pages|*.htm;*.html"
                                                        << "Pages (*.htm *.html)";
    }
    void patternsAreSpaceSeparatedInBrackets() {
        QFETCH(QString, filter);
        QFETCH(QString, dialog);
        // DialogFilter must turn the wizard's stored filter texts into the expected dialog form.
        QCOMPARE(DialogFilter(filter), dialog);
    }
};

QV_PUBLISH_TEST_MAIN(DialogFilterTest)
#include "dialog_filter_test.moc"
