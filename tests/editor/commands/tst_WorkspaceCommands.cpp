/*
 * Tests loading and saving of the workspace file, which holds the frame's outer size in twips and
 * the font for new documents. The file is a row of 30-byte records, each a two-byte count, low
 * byte first, followed by up to 28 bytes of text. Loading judges each value separately and falls
 * back for the ones it can't use. Saving replaces the values but must keep the reserved records
 * and any bytes after the last record. Tests that save point appState().ConfigPath at a temporary
 * file first.
 */
#include "editor/commands/DocumentCommands.h"
#include "editor/commands/WorkspaceCommands.h"
#include "editor/rules/AppState.h"
#include "editor/rules/WorkspaceFile.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "platform/Paths.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

// Records 1 and 2, filled with two different bytes so that a save that cleared or swapped them
// would show in the comparison.
const QByteArray Reserved = QByteArray(30, '\x11') + QByteArray(30, '\x22');
const QByteArray Trailer("bytes after record 7");

// Builds a full file: 60 reserved bytes, then records 3 to 7 in the order of the parameters, 210
// bytes in all, then the trailer. Numbers are passed as text with a leading space, as the save
// writes them.
QByteArray workspace(const QByteArray &width, const QByteArray &height, const QByteArray &name,
    const QByteArray &bold, const QByteArray &size)
{
    return Reserved + workspaceRecord(width) + workspaceRecord(height) + workspaceRecord(name)
        + workspaceRecord(bold) + workspaceRecord(size) + Trailer;
}

// Gives the frame an outer size in pixels.
void setOuterSize(frmMDI *frame, QSize outer)
{
    // resize() sets the size without the window's borders, so their share is taken off first. With
    // borders of 4 by 24 pixels, an outer size of 600 by 400 needs resize(596, 376).
    frame->resize(outer - (frame->frameGeometry().size() - frame->size()));
}

QString fontOf(const RichTextBox *editor)
{
    return QStringLiteral("%1, %2, %3")
        .arg(editor->fontName(), editor->fontBold() ? "True" : "False")
        .arg(editor->fontSize());
}
} // namespace

class TestWorkspaceCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void installedFileGivesItsOuterSize();
    void readerSetsSizeAndFont();
    void readerFallbacks_data();
    void readerFallbacks();
    void documentSaveWorkspace();
    void frameSaveWorkspace();
    void longFontNameIsCut();
    void failureIsShown_data();
    void failureIsShown();

private:
    // init() doesn't create this file, so a test that writes nothing starts without one.
    QString configPath() const { return m_dir->filePath("config.dat"); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWorkspaceCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestWorkspaceCommands::installedFileGivesItsOuterSize()
{
    FrameFixture f;

    // The expected size is read from the installed file itself, so it follows any change there.
    // Both size records must be usable, since they are dereferenced.
    const WorkspaceValues installed = readWorkspace(joinPath(programFolder(), "config.dat"));
    QCOMPARE(frameOuterTwips(f.frame()), QSizeF(*installed.frameWidth, *installed.frameHeight));
    QCOMPARE(appState().DocFontName, QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(appState().DocFontBold, QStringLiteral("False"));
    QCOMPARE(appState().DocFontSize, qint16(10));
    QCOMPARE(fontOf(f.active()->Text1), QStringLiteral("DejaVu Sans Mono, False, 10"));
    // A font Debian ships: the editor shows it, not a substitute.
    QCOMPARE(QFontInfo(f.active()->Text1->font()).family(), QStringLiteral("DejaVu Sans Mono"));
}

void TestWorkspaceCommands::readerSetsSizeAndFont()
{
    FrameFixture f;
    const QPoint place = f.frame()->pos();
    writeTestFile(configPath(), workspace(" 9000", " 6000", "Courier New", "False", " 9.75"));

    loadWorkspaceFile(f.frame(), configPath());

    QCOMPARE(frameOuterTwips(f.frame()), QSizeF(9000, 6000));
    // Loading changes the size only and must leave the frame where it was.
    QCOMPARE(f.frame()->pos(), place);
    QCOMPARE(appState().DocFontName, QStringLiteral("Courier New"));
    QCOMPARE(appState().DocFontBold, QStringLiteral("False"));
    // The program keeps a whole number of points, so 9.75 becomes 10.
    QCOMPARE(appState().DocFontSize, qint16(10));
    // The loaded font is checked in a window created after the load.
    CreateUntitledDoc();
    QCOMPARE(fontOf(f.active()->Text1), QStringLiteral("Courier New, False, 10"));
}

void TestWorkspaceCommands::readerFallbacks_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "missing": no file
    QTest::addColumn<QSizeF>("outer"); // 0 for a side at its size at creation
    QTest::addColumn<QString>("font");

    const QString defaultFont = QStringLiteral("DejaVu Sans Mono, False, 10");
    QTest::newRow("no file") << QByteArray("missing") << QSizeF(0, 0) << defaultFont;
    QTest::newRow("empty file") << QByteArray() << QSizeF(0, 0) << defaultFont;
    QTest::newRow("reserved records only") << Reserved << QSizeF(0, 0) << defaultFont;
    QTest::newRow("frame records only")
        << Reserved + workspaceRecord(" 9000") + workspaceRecord(" 6000") << QSizeF(9000, 6000)
        << defaultFont;
    // The count of record 7 says 3 but only two bytes follow. The size falls back to 10, while the
    // records before it still apply.
    QTest::newRow("ends inside record 7")
        << Reserved + workspaceRecord(" 9000") + workspaceRecord(" 6000")
            + workspaceRecord("Courier New") + workspaceRecord("True") + QByteArray("\x03\x00 1", 4)
        << QSizeF(9000, 6000) << "Courier New, True, 10";
    // A count of 29 (0x1d) is more than a record can hold, so the height is ignored. The next
    // record is still found, because records lie at fixed distances.
    QTest::newRow("count above 28")
        << Reserved + workspaceRecord(" 9000") + QByteArray("\x1d\x00", 2) + QByteArray(28, '1')
            + workspaceRecord("Courier New") + workspaceRecord("True") + workspaceRecord(" 12")
        << QSizeF(9000, 0) << "Courier New, True, 12";
    // Zero, text that is no number, an empty name and a word other than True or False each lead to
    // the default.
    QTest::newRow("unusable values")
        << workspace(" 0", "abc", "", "yes", " 0") << QSizeF(0, 0) << defaultFont;
    // 15 twips is a single pixel. The frame keeps its size at creation, while the font from the
    // same file is used.
    QTest::newRow("smaller than the frame can be") << workspace(" 15", " 15", "Courier New",
        "False", " 9") << QSizeF(0, 0) << "Courier New, False, 9";
    // 251658225 twips is 16777215 pixels, the largest widget size Qt allows. 32768 is one above
    // the qint16 maximum, so the font size becomes 10. The height is fine and is still applied.
    QTest::newRow("larger than the screens") << workspace(" 251658225", " 6000", "Courier New",
        "False", " 32768") << QSizeF(0, 6000) << "Courier New, False, 10";
}

void TestWorkspaceCommands::readerFallbacks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSizeF, outer);
    QFETCH(QString, font);
    FrameFixture f;
    // Must be measured before loading, as this is what a 0 in the data row is compared with.
    const QSizeF atCreation = frameOuterTwips(f.frame());
    if (bytes != "missing") {
        writeTestFile(configPath(), bytes);
    }

    loadWorkspaceFile(f.frame(), configPath());

    const QSizeF expected(outer.width() > 0 ? outer.width() : atCreation.width(),
        outer.height() > 0 ? outer.height() : atCreation.height());
    QCOMPARE(frameOuterTwips(f.frame()), expected);
    CreateUntitledDoc();
    QCOMPARE(fontOf(f.active()->Text1), font);
}

void TestWorkspaceCommands::documentSaveWorkspace()
{
    FrameFixture f;
    // All five old values differ from the new ones, so a record that wasn't rewritten would be
    // noticed.
    const QByteArray before = workspace(" 1", " 2", "Old", "True", " 3");
    writeTestFile(configPath(), before);
    appState().ConfigPath = configPath();
    // At 15 twips to a pixel this is saved as 9000 by 6000.
    setOuterSize(f.frame(), QSize(600, 400));
    RichTextBox *editor = f.active()->Text1;
    editor->setFontName(QStringLiteral("Courier New"));
    editor->setFontBold(false);
    // The file gets the editor's exact size, " 9.75", not the whole number the program keeps for
    // new windows.
    editor->setFontSize(9.75);

    FrameFixture::choose(f.active(), "SaveWorkSpaceMenu");

    QCOMPARE(
        testFileBytes(configPath()), workspace(" 9000", " 6000", "Courier New", "False", " 9.75"));
    QVERIFY(f.dialogs.asked().isEmpty());
    // The running program keeps the font it started with.
    QCOMPARE(appState().DocFontName, QStringLiteral("DejaVu Sans Mono"));
    CreateUntitledDoc();
    QCOMPARE(fontOf(f.active()->Text1), QStringLiteral("DejaVu Sans Mono, False, 10"));
}

void TestWorkspaceCommands::frameSaveWorkspace()
{
    FrameFixture f;
    const QByteArray before = workspace(" 1", " 2", "Courier New", "True", " 12");
    writeTestFile(configPath(), before);
    appState().ConfigPath = configPath();
    // Without a document window there is no editor to take a font from, so the save must leave the
    // three font records as they are.
    f.active()->close();
    // 640 and 480 pixels times 15 give the 9600 and 7200 expected below.
    setOuterSize(f.frame(), QSize(640, 480));

    f.frame()->SaveWorkSpaceMenu->trigger();

    QCOMPARE(
        testFileBytes(configPath()), workspace(" 9600", " 7200", "Courier New", "True", " 12"));

    // Read at the next start.
    FrameFixture next;
    loadWorkspaceFile(next.frame(), configPath());
    QCOMPARE(frameOuterTwips(next.frame()), QSizeF(9600, 7200));
}

void TestWorkspaceCommands::longFontNameIsCut()
{
    FrameFixture f;
    appState().ConfigPath = configPath();
    // In UTF-8 the accented letter takes two bytes, so 27 letters and this one need 29, one more
    // than fits. The cut must come before the letter and not through it.
    f.active()->Text1->setFontName(QString(27, QLatin1Char('a')) + QStringLiteral("\u00e9b"));

    FrameFixture::choose(f.active(), "SaveWorkSpaceMenu");

    const QByteArray bytes = testFileBytes(configPath());
    // Four records of 30 bytes come before the name, so it starts at byte 120.
    QCOMPARE(bytes.mid(120, 30), workspaceRecord(QByteArray(27, 'a')));
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestWorkspaceCommands::failureIsShown_data()
{
    QTest::addColumn<bool>("fromFrame");

    QTest::newRow("frame") << true;
    QTest::newRow("document window") << false;
}

void TestWorkspaceCommands::failureIsShown()
{
    QFETCH(bool, fromFrame);
    FrameFixture f;
    // The folder doesn't exist, so the save fails with ENOENT.
    appState().ConfigPath = m_dir->filePath("missing/config.dat");
    if (fromFrame) {
        f.active()->close();
    }
    f.dialogs.answerMessage(MsgResult::OK);

    // The cast gives both branches of the conditional a common pointer type.
    FrameFixture::choose(
        fromFrame ? static_cast<QObject *>(f.frame()) : f.active(), "SaveWorkSpaceMenu");

    QCOMPARE(f.dialogs.messages().size(), 1);
    const ScriptedDialogs::Question message = f.dialogs.messages().constFirst();
    QCOMPARE(message.text, qt_error_string(ENOENT));
    QCOMPARE(message.icon, MsgIcon::Exclamation);
    QCOMPARE(message.buttons, MsgButtons::OK);
    QCOMPARE(message.title, QStringLiteral("Tarnwick"));
}

QTEST_MAIN(TestWorkspaceCommands)
#include "tst_WorkspaceCommands.moc"
