/*
 * Shows the real dialogs of QtDialogs and checks how they look, what they return and which folder
 * they open in. Such a call blocks until its dialog closes, so each test first hands whenModal() a
 * function that will run inside the dialog's event loop, look at the widgets and close it. What
 * that function finds goes into the test's local variables, which are checked once the call has
 * returned.
 */
#include "platform/QtDialogs.h"
#include "support/TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs inspect on the modal dialog the next call shows, once it is up; inspect must close it.
void whenModal(const std::function<void(QWidget *)> &inspect)
{
    // The timer fires after this function has returned, so inspect is captured by copy. The locals
    // it refers to are still alive then, because the test is waiting in the dialog call.
    QTimer::singleShot(0, [inspect] {
        // If no dialog comes up in time, inspect never runs, and the starting values of the test's
        // variables have to make its checks fail.
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; })) {
            return;
        }
        QWidget *dialog = QApplication::activeModalWidget();
        if (QTest::qWaitForWindowExposed(dialog)) {
            inspect(dialog);
        }
        // Never leave a test waiting on a box that inspect failed to close.
        if (dialog->isVisible()) {
            // Called by name, since the dialog is known here as a plain QWidget, and queued, so
            // that it runs once control is back in the event loop.
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
    });
}

// Hidden widgets stay among a dialog's children, so the number found says nothing about what the
// user sees; isVisible() decides.
template<typename Widget> int visibleCount(QWidget *dialog)
{
    int count = 0;
    for (Widget *widget : dialog->findChildren<Widget *>()) {
        count += widget->isVisible() ? 1 : 0;
    }
    return count;
}

} // namespace

class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxShowsItsWholeTitle_data();
    void messageBoxShowsItsWholeTitle();
    void fontBoxOffersFamilyStyleSizeAndSample();
    void fileBoxOpensInTheLastFolder_data();
    void fileBoxOpensInTheLastFolder();
    void printerBoxConfirmsWithOk();
};

void TestQtDialogs::messageBoxShowsItsWholeTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<MsgButtons>("buttons");
    QTest::newRow("not found") << "Cannot find \"x\""
                               << "Text Not Found" << MsgButtons::OK;
    QTest::newRow("save prompt")
        << "The text in [Untitled] has changed.\n\rDo you want to save the changes?"
        << "Tarnwick for Windows95 v1.06" << MsgButtons::YesNoCancel;
    QTest::newRow("short text, long title")
        << "x"
        << "A title far longer than the text of the box it heads" << MsgButtons::OK;
}

void TestQtDialogs::messageBoxShowsItsWholeTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(MsgButtons, buttons);
    int width = 0;
    int titleWidth = 0;
    whenModal([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            dialog->close();
            return;
        }
        // The title is measured in bold, the wider case, since a window's caption may be drawn
        // that way.
        QFont bold = box->font();
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        width = box->width();
        box->buttons().constFirst()->click();
    });
    QtDialogs().messageBox(text, title, buttons, MsgIcon::Exclamation);
    // Still 0 if the box was never inspected, in which case the width check below would mean
    // nothing.
    QVERIFY(titleWidth > 0);
    // The caption bar holds an icon and three buttons beside the title.
    QVERIFY2(width >= titleWidth + 3 * 20,
        qPrintable(QStringLiteral("box %1 px for a title of %2 px").arg(width).arg(titleWidth)));
}

void TestQtDialogs::fontBoxOffersFamilyStyleSizeAndSample()
{
    // No count can be -1, so the checks fail if the dialog was never inspected; starting from 0
    // would let those for check boxes and combo boxes pass.
    int lists = -1;
    int checkBoxes = -1;
    int combos = -1;
    int groups = -1;
    bool sampleShown = false;
    whenModal([&](QWidget *dialog) {
        lists = visibleCount<QListView>(dialog);
        checkBoxes = visibleCount<QCheckBox>(dialog);
        combos = visibleCount<QComboBox>(dialog);
        groups = visibleCount<QGroupBox>(dialog);
        for (QGroupBox *group : dialog->findChildren<QGroupBox *>()) {
            if (auto *text = group->findChild<QLineEdit *>(); text && group->isVisible()) {
                // The sample has to hold text and be high and wide enough to show it uncut in its
                // own font.
                sampleShown = !text->text().isEmpty()
                    && text->height() >= text->fontMetrics().height()
                    && text->width() >= text->fontMetrics().horizontalAdvance(text->text());
            }
        }
        if (auto *box = qobject_cast<QFontDialog *>(dialog)) {
            // Differs from the starting font in family, size and weight, so the result can't be
            // the starting choice handed back.
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSize(14);
            font.setBold(true);
            box->setCurrentFont(font);
            box->accept();
        }
    });
    const std::optional<FontChoice> chosen
        = QtDialogs().fontBox(FontChoice { QStringLiteral("DejaVu Sans Mono"), 10, false, false });

    QCOMPARE(lists, 3); // family, style, size
    QCOMPARE(groups, 1); // the sample
    QVERIFY(sampleShown);
    QCOMPARE(checkBoxes, 0); // no strikeout or underline
    QCOMPARE(combos, 0); // no writing system
    QVERIFY(chosen);
    QCOMPARE(chosen->name, QStringLiteral("DejaVu Sans"));
    QCOMPARE(chosen->size, 14.0);
    QVERIFY(chosen->bold);
}

void TestQtDialogs::fileBoxOpensInTheLastFolder_data()
{
    QTest::addColumn<bool>("firstOpen");
    QTest::addColumn<bool>("secondOpen");
    QTest::newRow("Open, then Open") << true << true;
    QTest::newRow("Open, then Save As") << true << false;
    // Open and Save As share the last folder, so it has to carry over in both directions.
    QTest::newRow("Save As, then Open") << false << true;
}

void TestQtDialogs::fileBoxOpensInTheLastFolder()
{
    QFETCH(bool, firstOpen);
    QFETCH(bool, secondOpen);
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).absoluteFilePath(QStringLiteral("chosen"));
    const QString chosen = writeTestFile(folder + QStringLiteral("/notes.txt"), "text");
    const FileBoxRequest request { QString(), QStringLiteral("Text Files (*.txt)|*.txt"), 1 };
    QtDialogs dialogs;
    auto show = [&](bool open) {
        return open ? dialogs.openFileBox(request) : dialogs.saveFileBox(request);
    };

    whenModal([&](QWidget *dialog) {
        auto *box = qobject_cast<QFileDialog *>(dialog);
        // A failed check leaves just this function. whenModal() then rejects the dialog, so the
        // call returns instead of hanging.
        QVERIFY(box);
        // Typed into the name field, as a user would.
        auto *name = box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(chosen);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(box, "accept");
    });
    const std::optional<QString> first = show(firstOpen);
    QVERIFY(first);
    QCOMPARE(*first, chosen);

    QString opened;
    QSize size;
    whenModal([&](QWidget *dialog) {
        auto *box = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(box);
        opened = box->directory().absolutePath();
        size = box->size();
        box->reject();
    });
    // The second box is rejected, which has to give no path at all, not the one chosen before.
    QCOMPARE(show(secondOpen), std::nullopt);
    QCOMPARE(opened, folder);
    QVERIFY(size.width() >= 640 && size.height() >= 400);
}

void TestQtDialogs::printerBoxConfirmsWithOk()
{
    QTemporaryDir dir;
    QPrinter printer;
    // Names an output file so that the last check can tell whether anything was printed.
    printer.setOutputFileName(dir.filePath(QStringLiteral("setup.pdf")));
    QStringList confirm;
    QStringList all;
    whenModal([&](QWidget *dialog) {
        for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
            for (QAbstractButton *button : box->buttons()) {
                all.append(button->text());
                // The confirming button is found by its role, not its text, so that the text
                // itself can be checked. All the texts are kept as well, to show that no button
                // offers to print.
                if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                    confirm.append(button->text());
                }
            }
        }
        dialog->close();
    });
    // Closing the box without confirming has to count as a refusal.
    QVERIFY(!QtDialogs().printerBox(printer));
    // The box picks a printer and prints nothing.
    QCOMPARE(confirm, QStringList { QStringLiteral("OK") });
    for (const QString &text : std::as_const(all)) {
        QVERIFY2(!text.contains(QStringLiteral("Print")), qPrintable(text));
    }
    QVERIFY(!QFile::exists(printer.outputFileName()));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_QtDialogs.moc"
