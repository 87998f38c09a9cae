/*
 * Builds and runs the Find dialog, of which one at most is current. instance() makes it on demand
 * as a child of the frame, loaded() gives the current one or null, and closing clears the shared
 * pointer while Qt deletes the object later. Input reaches the search through searchState(): the
 * direction as soon as a radio button is chosen, the text when Find or Cancel is pressed.
 */
#include "frmFind.h"

#include "FindCommands.h"
#include "SearchState.h"
#include "frmMDI.h"

#include "platform/Geometry.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A QPointer becomes null by itself when the dialog is destroyed along with its parent, a path
// that needn't pass through closeEvent().
QPointer<frmFind> theDialog;

template<typename Widget> Widget *place(Widget *widget, const char *name, const QRect &rect)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    return widget;
}

} // namespace

frmFind *frmFind::instance()
{
    if (!theDialog) {
        theDialog = new frmFind(frmMDI::instance());
    }
    return theDialog;
}

frmFind *frmFind::loaded()
{
    return theDialog;
}

frmFind::frmFind(QWidget *parent)
    : QWidget(parent,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFind"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Keeps this window out of Qt's test for the last window closed, which can end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Find"));
    setFixedSize(twipsToPixels(4950), twipsToPixels(2025));
    // Linux has no "MS Sans Serif": the name stays and Qt shows its nearest font.
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(8.25);
    design.setBold(true);
    setFont(design);

    SSFrame1 = place(
        new QGroupBox(QStringLiteral("Find Text"), this), "SSFrame1", twipsRect(120, 0, 3495, 975));
    Text1 = place(new QLineEdit(SSFrame1), "Text1", twipsRect(240, 360, 3015, 285));
    SSFrame2 = place(new QGroupBox(QStringLiteral("Direction"), this), "SSFrame2",
        twipsRect(120, 1080, 3495, 855));
    optDirection[0] = place(new QRadioButton(QStringLiteral("&Up"), SSFrame2), "optDirection0",
        twipsRect(120, 360, 612, 252));
    optDirection[1] = place(new QRadioButton(QStringLiteral("&Down"), SSFrame2), "optDirection1",
        twipsRect(2040, 360, 852, 252));
    // Checked before the toggled signals are connected, so this default doesn't overwrite the
    // stored direction.
    optDirection[1]->setChecked(true);
    cmdFind = place(
        new QPushButton(QStringLiteral("Find"), this), "cmdFind", twipsRect(3720, 240, 1095, 375));
    SSCommand2 = place(new QPushButton(QStringLiteral("Cancel"), this), "SSCommand2",
        twipsRect(3720, 1560, 1095, 375));

    connect(Text1, &QLineEdit::textChanged, this, &frmFind::Text1_Change);
    // Enter presses Find, which a disabled button ignores.
    connect(Text1, &QLineEdit::returnPressed, cmdFind, &QPushButton::click);
    for (int index = 0; index < 2; ++index) {
        connect(optDirection[index], &QRadioButton::toggled, this, [this, index](bool checked) {
            // Choosing one button unchecks the other and both emit toggled; only the newly checked
            // one may store its index.
            if (checked) {
                optDirection_Click(index);
            }
        });
    }
    connect(cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &frmFind::SSCommand2_Click);

    Form_Load();
}

void frmFind::Form_Load()
{
    centreOnScreen(this);
    // The box starts empty without a textChanged signal, so Text1_Change() hasn't disabled the
    // button yet.
    cmdFind->setEnabled(false);
    // Any stored value but SearchDown shows as Up. Checking Up here changes the default, so
    // toggled fires and stores 0.
    optDirection[searchState().SearchDirection == SearchDown ? 1 : 0]->setChecked(true);
}

void frmFind::Text1_Change()
{
    cmdFind->setEnabled(!Text1->text().isEmpty());
}

void frmFind::optDirection_Click(int index)
{
    // The button's index is itself the stored direction, so SearchDown has to equal 1 for
    // Form_Load() to show Down again.
    searchState().SearchDirection = qint16(index);
}

void frmFind::cmdFind_Click()
{
    // FindNextMatch() takes no arguments, so the text has to be in the shared state before the
    // call.
    searchState().SearchText = Text1->text();
    FindNextMatch();
    close();
}

void frmFind::SSCommand2_Click()
{
    // Cancel starts no search but still stores the typed text, even an empty one.
    searchState().SearchText = Text1->text();
    close();
}

void frmFind::closeEvent(QCloseEvent *event)
{
    // Unloaded now, although deleted only later: a Find from now on loads a new dialog.
    if (theDialog == this) {
        theDialog = nullptr;
    }
    event->accept();
}
