/*
 * Runs the editor against a private CUPS server without queues and checks that the PrintSetup and
 * PrintText menu choices both answer with the same message, and that PrintSetup asks for no
 * printer dialog.
 */
#include "PrivateCupsd.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QPrinterInfo>
#include <QtTest>

class TestPrintSetup : public QObject
{
    Q_OBJECT

private slots:
    void noPrinterInstalledIsSaidAsPrintSaysIt();
};

void TestPrintSetup::noPrinterInstalledIsSaidAsPrintSaysIt()
{
    // The server is started before the frame is made, and Qt's own printer list is checked to be
    // empty, so a queue installed on the machine can't change the result.
    PrivateCupsd cupsd(PrivateCupsd::NoQueues);
    QString failure;
    QVERIFY2(cupsd.start(failure), qPrintable(failure));
    QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
    FrameFixture f;
    f.active()->Text1->setText(QStringLiteral("text"));
    // One answer for each of the two menu choices below.
    f.dialogs.answerMessage(MsgResult::OK);
    f.dialogs.answerMessage(MsgResult::OK);

    // No box that could only offer a file the user never chose.
    FrameFixture::choose(f.active(), "PrintSetup");
    QCOMPARE(f.dialogs.askedOf(ScriptedDialogs::Kind::Printer).size(), 0);
    QCOMPARE(f.dialogs.messages().size(), 1);
    FrameFixture::choose(f.active(), "PrintText");
    QCOMPARE(f.dialogs.messages().size(), 2);

    const ScriptedDialogs::Question setup = f.dialogs.messages().at(0);
    const ScriptedDialogs::Question print = f.dialogs.messages().at(1);
    QCOMPARE(setup.text, QStringLiteral("No printer is installed."));
    QCOMPARE(setup.icon, MsgIcon::Exclamation);
    QCOMPARE(setup.buttons, MsgButtons::OK);
    QCOMPARE(setup.text, print.text);
    QCOMPARE(setup.title, print.title);
    QCOMPARE(setup.icon, print.icon);
}

QTEST_MAIN(TestPrintSetup)
#include "tst_PrintSetup.moc"
