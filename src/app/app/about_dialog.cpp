/*
 * Builds the About window: the application's window icon on the left and, on the right, a column
 * of word-wrapped, mouse-selectable labels ending in an OK button. Every label except the one-line
 * summary is marked with kKeepTextProperty, and the version and Qt lines are passed through
 * TranslatedText with their values filled in here. Texts and screen-reader names are applied on
 * each show, not in the constructor.
 */
#include "app/app/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "app/app/accessible_names.h"
#include "app/lang/form_texts.h"
#include "app/lang/lang_properties.h"
#include "core/support/version.h"

namespace qv {

// Gives the label its object name, adds it to the layout and returns it so callers can change its
// font or set properties.
static QLabel* AddLabel(QVBoxLayout* layout, const char* name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("About Quorvane");
    setObjectName("frmAbout");
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(18, 18, 18, 12);
    outer->setSpacing(18);

    auto* icon = new QLabel;
    icon->setObjectName("imgLogo");
    // Scales the application's window icon to a 64 by 64 pixmap.
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);
    outer->addWidget(icon);

    auto* text = new QVBoxLayout;
    outer->addLayout(text, 1);
    QLabel* product = AddLabel(text, "lblProduct", "Quorvane");
    product->setProperty(kKeepTextProperty, true);
    QFont big = product->font();
    // Scales the product name's font size by 1.6, so a 10 pt font becomes 16 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    product->setFont(big);
    AddLabel(text, "lblVersion", TranslatedText("Version %1").arg(ProductVersion()))->setProperty(kKeepTextProperty, true);
    AddLabel(text, "lblSummary", "A designer for web navigation menus.");
    text->addSpacing(8);
    // The legal texts stay as they are written.
    AddLabel(text, "lblCopyright", QString::fromUtf8(ProductCopyright()))->setProperty(kKeepTextProperty, true);
    AddLabel(text, "lblLicence", QString::fromUtf8(ProductLicence()))->setProperty(kKeepTextProperty, true);
    text->addSpacing(8);
    // QT_VERSION_STR is the Qt the program was compiled against, while qVersion() is the library
    // loaded at run time, so the two numbers can differ.
    AddLabel(text, "lblQtVersion", TranslatedText("Built with Qt %1, running on Qt %2.").arg(QT_VERSION_STR, qVersion()))
        ->setProperty(kKeepTextProperty, true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setObjectName("btnOK");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The stretch sits above the buttons, which keeps OK at the bottom of the text column.
    text->addStretch(1);
    text->addWidget(buttons);
    setMinimumWidth(420);
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // This runs after the base class handles the event, so texts and accessible names are set
    // every time the window is shown.
    TranslateAndNameWindow(this);
}

}  // namespace qv
