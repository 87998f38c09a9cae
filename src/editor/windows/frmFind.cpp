/*
 * Runs the Find dialog, which collects a text and a direction and leaves the search itself to
 * whoever receives findChosen. The direction goes into the shared search state as soon as it is
 * chosen, the text only when Find or Cancel is clicked. Both buttons close the dialog, and the
 * state carries the values on after it is gone.
 */
#include "editor/windows/frmFind.h"

#include "editor/rules/SearchState.h"

#include "platform/Controls.h"
#include "platform/Geometry.h"
#include "platform/ToolWindowSlot.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Unloaded as it closes, although deleted only later: a Find from then on loads a new dialog.
ToolWindowSlot<frmFind> &theDialog()
{
    static ToolWindowSlot<frmFind> slot(ToolWindowLifetime::DestroyedOnClose);
    return slot;
}

} // namespace

frmFind *frmFind::instance(QWidget *frame)
{
    return theDialog().window([frame] { return new frmFind(frame); });
}

frmFind *frmFind::loaded()
{
    return theDialog();
}

frmFind::frmFind(QWidget *parent)
    : QWidget(parent, FixedToolWindowFlags)
{
    setUpToolWindow(this, "frmFind", QStringLiteral("Find"), 4950, 2025);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    SSFrame1
        = placed(new QGroupBox(QStringLiteral("Find Text"), this), "SSFrame1", 120, 0, 3495, 975);
    Text1 = placed(singleLineBox(SSFrame1), "Text1", 240, 360, 3015, 285);
    SSFrame2 = placed(
        new QGroupBox(QStringLiteral("Direction"), this), "SSFrame2", 120, 1080, 3495, 855);
    optDirection[0] = placed(
        new QRadioButton(QStringLiteral("&Up"), SSFrame2), "optDirection0", 120, 360, 612, 252);
    optDirection[1] = placed(
        new QRadioButton(QStringLiteral("&Down"), SSFrame2), "optDirection1", 2040, 360, 852, 252);
    // Set before the toggled handlers are connected, so this default doesn't overwrite the stored
    // direction, which Form_Load reads afterwards.
    optDirection[1]->setChecked(true);
    cmdFind
        = placed(new QPushButton(QStringLiteral("Find"), this), "cmdFind", 3720, 240, 1095, 375);
    SSCommand2 = placed(
        new QPushButton(QStringLiteral("Cancel"), this), "SSCommand2", 3720, 1560, 1095, 375);

    connect(Text1, &QLineEdit::textChanged, this, &frmFind::Text1_Change);
    for (int index = 0; index < 2; ++index) {
        connect(optDirection[index], &QRadioButton::toggled, this, [this, index](bool checked) {
            // A change of direction toggles both buttons, one off and one on; only the one
            // switched on counts. Its index is the stored value: 0 for SearchUp, 1 for SearchDown.
            if (checked) {
                optDirection_Click(index);
            }
        });
    }
    for (QRadioButton *option : optDirection) {
        option->installEventFilter(this);
    }
    connect(cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &frmFind::SSCommand2_Click);

    // Comes last, as it needs the controls to exist.
    Form_Load();
}

void frmFind::Form_Load()
{
    centreOnScreen(this);
    // The text box starts empty and sends no change signal for that, so Find has to be disabled by
    // hand here.
    cmdFind->setEnabled(false);
    optDirection[searchState().SearchDirection == SearchDown ? 1 : 0]->setChecked(true);
}

void frmFind::Text1_Change()
{
    cmdFind->setEnabled(!Text1->text().isEmpty());
}

void frmFind::optDirection_Click(int index)
{
    searchState().SearchDirection = qint16(index);
}

void frmFind::cmdFind_Click()
{
    // Stored before the signal goes out, because a directly connected receiver runs inside the
    // emit and must find the new text in the shared state.
    searchState().SearchText = Text1->text();
    emit findChosen();
    close();
}

void frmFind::SSCommand2_Click()
{
    // Cancel keeps the typed text as well, even an empty one, for which findMatch reports no
    // match. Unlike Find, it sends no findChosen.
    searchState().SearchText = Text1->text();
    close();
}

void frmFind::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        SSCommand2->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button answers Return itself; elsewhere Find is the default button, which a
        // disabled button ignores.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            button->click();
        } else {
            cmdFind->click();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool frmFind::eventFilter(QObject *watched, QEvent *event)
{
    // The Direction group is one tab stop, entered at the chosen direction.
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        auto *option = qobject_cast<QRadioButton *>(watched);
        // Only Tab and Backtab are redirected; a mouse click or a shortcut must still reach the
        // unchecked option. With Down chosen, tabbing onto Up passes the focus to Down. Down is
        // checked, so its own FocusIn fails this test and the redirection ends there.
        if (option && !option->isChecked()
            && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            for (QRadioButton *chosen : optDirection) {
                if (chosen->isChecked()) {
                    chosen->setFocus(reason);
                }
            }
        }
    }
    // The event isn't consumed, so the option that was entered still handles its own FocusIn.
    return QWidget::eventFilter(watched, event);
}
