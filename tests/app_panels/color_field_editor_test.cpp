// The colour field editor: swatches follow the text (with the decimal form),
// the picker writes upper-case colour text, a cancelled picker changes nothing.
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/panels/color_field_editor.h"

namespace qv {

class ColorFieldEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Each case sets the text and then calls editChanged directly, so the swatch is checked
    // against exactly that text. The decimal text "255" expects 0xFF0000, so its low byte lands in
    // the red position. "00FF00" without a leading # expects black, and so does empty text.
    void swatchFollowsTheText() {
        std::vector<std::string> log;
        // The editor logs through the lambda into log, which is declared first so that it outlives
        // every call the editor makes.
        ColorFieldEditor editor(nullptr, [&](const std::string& line) { log.push_back(line); });
        QLineEdit edit;
        QToolButton button;
        editor.bind(&edit, &button);
        QCOMPARE(log.front(), std::string("begin create editor"));
        // The logged line must match this string character for character, because std::find
        // compares whole strings.
        QVERIFY(std::find(log.begin(), log.end(), "Border assgined") != log.end());
        const std::pair<QString, Rgb> cases[] = {
            {"255", 0xFF0000}, {"#00FF00", 0x00FF00}, {"00FF00", 0x000000}, {"", 0x000000}, {"#FFFFFF", 0xFFFFFF}};
        for (const auto& [text, rgb] : cases) {
            edit.setText(text);
            editor.editChanged(&edit);
            QCOMPARE(editor.colorOf(&button), rgb);
        }
        // The last case typed "#FFFFFF". editChanged only reads the text and never rewrites it.
        QCOMPARE(edit.text(), QString("#FFFFFF"));  // the text itself is left as typed
        // setColor works in the other direction: it writes '#' plus six upper-case hex digits into
        // the edit and updates the swatch to the same value.
        editor.setColor(0x12AB34, &edit);
        QCOMPARE(edit.text(), QString("#12AB34"));
        QCOMPARE(editor.colorOf(&button), Rgb(0x12AB34));
    }

    void pickerWritesTextOrLeavesItAlone() {
        ColorFieldEditor editor;
        QLineEdit edit;
        QToolButton button;
        editor.bind(&edit, &button);
        edit.setText("#102030");
        editor.editChanged(&edit);
        QColor offered;
        QColor answer(0xAB, 0xCD, 0xEF);
        // setChooser replaces the colour dialog. The lambda records the colour it is offered and
        // returns answer, which it captures by reference, so changing answer later changes the
        // next click's result.
        editor.setChooser([&](const QColor& initial, QWidget*) {
            offered = initial;
            return answer;
        });
        button.click();
        QCOMPARE(offered, QColor(0x10, 0x20, 0x30));
        QCOMPARE(edit.text(), QString("#ABCDEF"));
        // A default-constructed QColor is invalid. The editor treats it as a cancelled pick, so
        // the text and the swatch keep #ABCDEF.
        answer = QColor();  // cancelled
        button.click();
        QCOMPARE(edit.text(), QString("#ABCDEF"));
        QCOMPARE(editor.colorOf(&button), Rgb(0xABCDEF));
    }
};

}  // namespace qv

QTEST_MAIN(qv::ColorFieldEditorTest)
#include "color_field_editor_test.moc"
