/*
 * Builds the booklet dialog and hands its header choices to the print job. Print only emits
 * printClicked; the job is started by whoever is connected. Cancel and the close box both end in
 * closeEvent, whose flag tells the job's host to stop using the controls and take initialSettings
 * instead.
 */
#include "BookPrint.h"

#include "platform/Controls.h"
#include "platform/Geometry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Both header items start ticked: a booklet usually wants its pages numbered and dated.
constexpr bool InitialBoxes = true;
} // namespace

BookPrint::BookPrint(const QString &bookletPath, QWidget *parent)
    : QWidget(parent, FixedToolWindowFlags)
{
    setUpToolWindow(this, "BookPrint", QStringLiteral("Print Booklet"), 6690, 1920);
    const QFont bold = captionFont();

    SSFrame1 = placed(
        new QGroupBox(QStringLiteral("Page Header"), this), "SSFrame1", 120, 120, 6495, 1215);
    SSFrame1->setFont(bold);
    Text1 = placed(singleLineBox(SSFrame1), "Text1", 240, 360, 6015, 285);
    // Text1 would inherit the frame's bold font, so it gets the dialog's own font with bold turned
    // off.
    QFont plain = font();
    plain.setBold(false);
    Text1->setFont(plain);
    SSCheck1 = placed(
        new QCheckBox(QStringLiteral("Print Date"), SSFrame1), "SSCheck1", 240, 840, 1335, 255);
    SSCheck2 = placed(new QCheckBox(QStringLiteral("Print Page Number"), SSFrame1), "SSCheck2",
        1560, 840, 1935, 255);
    Label1 = placed(new QLabel(QStringLiteral("This only works on Laser Printers"), this), "Label1",
        120, 1440, 3255, 255);
    Label1->setAlignment(Qt::AlignCenter);
    SSCommand2 = placed(
        new QPushButton(QStringLiteral("Cancel"), this), "SSCommand2", 3480, 1440, 1455, 375);
    SSCommand1 = placed(
        new QPushButton(QStringLiteral("Print"), this), "SSCommand1", 5160, 1440, 1455, 375);
    for (QWidget *control : { static_cast<QWidget *>(SSCheck1), static_cast<QWidget *>(SSCheck2),
             static_cast<QWidget *>(Label1), static_cast<QWidget *>(SSCommand2),
             static_cast<QWidget *>(SSCommand1) }) {
        control->setFont(bold);
    }

    connect(SSCommand2, &QPushButton::clicked, this, &QWidget::close);
    connect(SSCommand1, &QPushButton::clicked, this, &BookPrint::printClicked);

    // Comes last, as it fills controls that must exist by then.
    Form_Load(bookletPath);
}

void BookPrint::Form_Load(const QString &bookletPath)
{
    centreOnScreen(this);
    Text1->setText(bookletPath);
    SSCheck1->setChecked(InitialBoxes);
    SSCheck2->setChecked(InitialBoxes);
}

void BookPrint::closeEvent(QCloseEvent *event)
{
    // Set at once because the object outlives its closing for a moment, when a QPointer to it is
    // not null yet.
    m_unloaded = true;
    event->accept();
}

HeaderSettings BookPrint::headerSettings() const
{
    return HeaderSettings { Text1->text(), SSCheck1->isChecked(), SSCheck2->isChecked() };
}

HeaderSettings BookPrint::initialSettings(const QString &bookletPath)
{
    // Has to match what Form_Load puts into the controls, so that a job whose dialog is gone
    // prints the headers of an untouched one.
    return HeaderSettings { bookletPath, InitialBoxes, InitialBoxes };
}
