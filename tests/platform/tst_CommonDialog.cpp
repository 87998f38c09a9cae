/*
 * Checks the wrappers for the file, font and message dialogs, together with the path and filter
 * helpers they rely on. ScriptedDialogs stands in for the user: a test queues its answers first,
 * then calls ShowOpen(), ShowSave(), ShowFont() or msgBox(), and afterwards reads asked() or
 * messages() to see what the dialog was given. CommonDialog's fields carry data both ways, holding
 * the proposal before a call and the choice after it. The order matters, since an answer has to be
 * queued before the call that uses it.
 */
#include "platform/CommonDialog.h"
#include "platform/FileFilter.h"
#include "platform/Paths.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <QTest>

class TestCommonDialog : public QObject
{
    Q_OBJECT

private slots:
    void nameFilters();
    void defaultExtension_data();
    void defaultExtension();
    void saveAppendsExtensionAsTyped();
    void openTakesAnExistingFileAsChosen();
    void cancelReachesTheCaller();
    void fontValuesPersist();
    void messageBoxTitle();
    void joinPath_data();
    void joinPath();
};

// The filter string alternates labels and patterns, separated by bars. The result takes the
// pattern for its parentheses, so a label with its own does not end up with two pairs.
void TestCommonDialog::nameFilters()
{
    // "*.*" has to become "*", because Qt would match "*.*" just against names that contain a dot.
    QCOMPARE(qtNameFilters(QStringLiteral(
                 "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Documents (*.html)|*.html")),
        QStringList({ "All Files (*)", "Text Files (*.txt)", "HTML Documents (*.html)" }));
    // Several patterns are split by semicolons on the way in and by blanks in Qt's form. This
    // label has no parentheses, so they are added.
    QCOMPARE(qtNameFilters(QStringLiteral("Pictures|*.gif;*.jpg")),
        QStringList({ "Pictures (*.gif *.jpg)" }));
    QCOMPARE(qtNameFilters(QString()), QStringList());
}

void TestCommonDialog::defaultExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("no extension") << "/home/ann/notes"
                                  << "/home/ann/notes.TXT";
    QTest::newRow("extension") << "/home/ann/notes.txt"
                               << "/home/ann/notes.txt";
    // The dot is looked for in the last part of the path alone. The one in "ann.d" does not count
    // as an extension, so ".TXT" is still added.
    QTest::newRow("dot in folder only") << "/home/ann.d/notes"
                                        << "/home/ann.d/notes.TXT";
    QTest::newRow("other extension") << "/tmp/page.html"
                                     << "/tmp/page.html";
    // An empty name stays empty and does not turn into ".TXT".
    QTest::newRow("empty") << ""
                           << "";
}

void TestCommonDialog::defaultExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QCOMPARE(CommonDialog::withDefaultExtension(typed, QStringLiteral("TXT")), result);
}

void TestCommonDialog::saveAppendsExtensionAsTyped()
{
    ScriptedDialogs dialogs;
    CommonDialog dialog;
    dialog.FileName = QStringLiteral("Untitled.txt");
    dialog.Filter = QStringLiteral("Text Files (*.txt)|*.txt");
    // The index is expected to reach the dialog as set, even though the filter has a single entry.
    dialog.FilterIndex = 2;
    dialogs.answerSave(QStringLiteral("/tmp/notes"));
    QVERIFY(dialog.ShowSave());
    // The extension is added in upper case, whatever the case in the filter or in the proposed
    // name.
    QCOMPARE(dialog.FileName, QStringLiteral("/tmp/notes.TXT"));
    QCOMPARE(dialogs.asked().size(), 1);
    QCOMPARE(dialogs.asked().at(0).file.fileName, QStringLiteral("Untitled.txt"));
    QCOMPARE(dialogs.asked().at(0).file.filterIndex, 2);
}

// Opening differs from saving: a name without an extension is kept if such a file exists, and gets
// ".TXT" if it does not.
void TestCommonDialog::openTakesAnExistingFileAsChosen()
{
    QTemporaryDir dir;
    // The leading :: is needed because the test slot joinPath() hides the free function of that
    // name inside this class.
    const QString existing = ::joinPath(dir.path(), QStringLiteral("README"));
    QFile file(existing);
    // Opening for writing creates the file on disk, which is what makes README an existing name.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ScriptedDialogs dialogs;
    CommonDialog dialog;
    dialogs.answerOpen(existing);
    QVERIFY(dialog.ShowOpen());
    QCOMPARE(dialog.FileName, existing);
    dialogs.answerOpen(::joinPath(dir.path(), QStringLiteral("missing")));
    QVERIFY(dialog.ShowOpen());
    QCOMPARE(dialog.FileName, ::joinPath(dir.path(), QStringLiteral("missing.TXT")));
}

void TestCommonDialog::cancelReachesTheCaller()
{
    ScriptedDialogs dialogs;
    CommonDialog dialog;
    dialog.FileName = QStringLiteral("kept");
    dialogs.cancelOpen();
    QVERIFY(!dialog.ShowOpen());
    dialogs.cancelSave();
    QVERIFY(!dialog.ShowSave());
    // Both cancelled calls return false and leave FileName as it was, so a caller does not have to
    // save it beforehand.
    QCOMPARE(dialog.FileName, QStringLiteral("kept"));
}

// A choice stays in the object's fields, survives a later cancel and is offered again the next
// time.
void TestCommonDialog::fontValuesPersist()
{
    ScriptedDialogs dialogs;
    CommonDialog dialog;
    QCOMPARE(dialog.FontSize, 8.0);
    dialogs.answerFont(FontChoice { QStringLiteral("DejaVu Sans Mono"), 14, false, true });
    QVERIFY(dialog.ShowFont());
    dialogs.cancelFont();
    QVERIFY(!dialog.ShowFont());
    QCOMPARE(dialog.FontName, QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(dialog.FontSize, 14.0);
    QVERIFY(dialog.FontItalic);
    // The second box opened with the first one's choice.
    QCOMPARE(dialogs.asked().at(1).font.name, QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(dialogs.asked().at(1).font.size, 14.0);
}

void TestCommonDialog::messageBoxTitle()
{
    ScriptedDialogs dialogs;
    // Answers are used in the order they were queued: OK goes to the first box and No to the
    // second.
    dialogs.answerMessage(MsgResult::OK);
    dialogs.answerMessage(MsgResult::No);
    QCOMPARE(msgBox(QStringLiteral("one")), MsgResult::OK);
    QCOMPARE(msgBox(QStringLiteral("two"), MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                 QStringLiteral("Own title")),
        MsgResult::No);
    // A call without a title gets the default one, while a title passed in replaces it.
    QCOMPARE(dialogs.messages().at(0).title, QStringLiteral("Tarnwick"));
    QCOMPARE(dialogs.messages().at(1).title, QStringLiteral("Own title"));
    QCOMPARE(dialogs.messages().at(1).icon, MsgIcon::Exclamation);
    QCOMPARE(dialogs.messages().at(1).buttons, MsgButtons::YesNoCancel);
}

void TestCommonDialog::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder") << "/opt/tarnwick"
                            << "/opt/tarnwick/config.dat";
    // The root already ends in a slash, so another must not be added; "//config.dat" would be
    // wrong.
    QTest::newRow("root") << "/"
                          << "/config.dat";
    QTest::newRow("trailing slash") << "/opt/tarnwick/"
                                    << "/opt/tarnwick/config.dat";
}

void TestCommonDialog::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(::joinPath(folder, QStringLiteral("config.dat")), path);
}

QTEST_MAIN(TestCommonDialog)
#include "tst_CommonDialog.moc"
