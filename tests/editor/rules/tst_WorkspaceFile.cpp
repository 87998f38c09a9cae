/*
 * Checks the reading and writing of a workspace file built from seven 30-byte records: two
 * reserved ones, then frame width, frame height, font name, bold and font size. A test usually
 * lays down exact bytes with makeFile, calls a save function or readWorkspace on the same path,
 * and compares the raw bytes or the one-line text from describe. The save functions return an
 * error text that is empty on success. The reader reports no errors: a value it can't use is
 * simply absent from the result. The tests share nothing but the temporary folder, which init
 * replaces before each run.
 */
#include "editor/rules/WorkspaceFile.h"

#include "platform/Paths.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Fills a whole 30-byte record with one byte value, with no valid count or text in it. Giving
// records 1 and 2 different fills makes a swap or an overwrite show up in a comparison.
QByteArray reserved(char fill)
{
    return QByteArray(30, fill);
}

// Follows the seventh record, so a writer that truncates the file or writes past byte 210 is
// noticed.
const QByteArray Trailer("bytes after record 7");

// Puts the five optional values into one line so that a data row can state them as plain text,
// with "-" for an absent one: a file with only a width of 9000 gives "9000 x -, [-], -, -".
QString describe(const WorkspaceValues &values)
{
    // Twelve significant digits keep large sizes readable: 251658225 prints in full, where the
    // default of six digits would give 2.51658e+08.
    const auto number = [](const auto &value) {
        return value ? QString::number(double(*value), 'g', 12) : QStringLiteral("-");
    };
    // One arg call with all the texts replaces the markers in a single pass, so a font name
    // containing "%4" would not be filled in again.
    return QStringLiteral("%1 x %2, [%3], %4, %5")
        .arg(number(values.frameWidth), number(values.frameHeight),
            values.fontName.value_or(QStringLiteral("-")),
            values.fontBold.value_or(QStringLiteral("-")), number(values.fontSize));
}
} // namespace

class TestWorkspaceFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no file is
    // left over from the row before.
    void init();

    void documentWriterRewritesRecords3To7();
    void frameWriterRewritesRecords3And4();
    void writersCreateMissingFile_data();
    void writersCreateMissingFile();
    void shortFileIsFilledUp();
    void fontNameOf28BytesFillsItsRecord();
    void longFontNameIsCutAtWholeCharacter_data();
    void longFontNameIsCutAtWholeCharacter();
    void writeFailureIsDescribed_data();
    void writeFailureIsDescribed();

    void numberTextAsWritten_data();
    void numberTextAsWritten();
    void numberTextAsRead_data();
    void numberTextAsRead();

    void readerTakesUsableValues_data();
    void readerTakesUsableValues();
    void readerWithoutFile();
    void readerReadsOnlyTheRecords();
    void readerTakesOnlyAPlainFile_data();
    void readerTakesOnlyAPlainFile();
    void savedWorkspaceReadsBack();
    void installedFileIsUsable();

private:
    QString makeFile(const QByteArray &bytes);
    QByteArray content() const;
    // Names the file without creating it. Tests for a missing file rely on that.
    QString path() const { return m_dir->filePath("config.dat"); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWorkspaceFile::init()
{
    // Assigning the new folder destroys the old QTemporaryDir, which removes its folder and files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Replaces the file's whole content and returns its path, so the call can be passed straight to
// the reader. The QFile closes on return, which flushes the bytes before anyone reads them.
QString TestWorkspaceFile::makeFile(const QByteArray &bytes)
{
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        // QVERIFY can't be used here, as it returns without a value. Stopping the run keeps a test
        // from going on with a half-written file.
        qFatal("can't make %s", qPrintable(path()));
    }
    return path();
}

QByteArray TestWorkspaceFile::content() const
{
    QFile file(path());
    // The marker text makes an unreadable file fail a comparison visibly, where an empty array
    // could pass for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<can't read>");
}

void TestWorkspaceFile::documentWriterRewritesRecords3To7()
{
    const QByteArray head = reserved('\x11') + reserved('\x22');
    // The old font name is longer than the new one, 16 bytes against 11, so letters left over from
    // it would show in the comparison below.
    makeFile(head + workspaceRecord(" 8550") + workspaceRecord(" 5250")
        + workspaceRecord("DejaVu Sans Mono") + workspaceRecord("True") + workspaceRecord(" 12")
        + Trailer);

    const QString error = saveDocumentWorkspace(
        path(), QSizeF(9000, 6000), WorkspaceFont { "Courier New", false, 9.75 });

    QCOMPARE(error, QString());
    QCOMPARE(content(),
        head + workspaceRecord(" 9000") + workspaceRecord(" 6000") + workspaceRecord("Courier New")
            + workspaceRecord("False") + workspaceRecord(" 9.75") + Trailer);
}

void TestWorkspaceFile::frameWriterRewritesRecords3And4()
{
    // The font records keep every byte, also what lies after their texts.
    const QByteArray head = reserved('\x11') + reserved('\x22');
    QByteArray font = workspaceRecord("Arial") + workspaceRecord("True") + workspaceRecord(" 9.75");
    // Offset 50 of the font block is byte 20 of record 6, well behind "True", which ends at byte
    // 6. A writer that rebuilt the record from its text would lose this byte.
    font[30 + 20] = 'x';
    makeFile(head + workspaceRecord(" 8550") + workspaceRecord(" 5250") + font + Trailer);

    QCOMPARE(saveFrameWorkspace(path(), QSizeF(12345, 6789)), QString());

    QCOMPARE(
        content(), head + workspaceRecord(" 12345") + workspaceRecord(" 6789") + font + Trailer);
}

void TestWorkspaceFile::writersCreateMissingFile_data()
{
    QTest::addColumn<bool>("withFont");
    QTest::addColumn<QByteArray>("bytes");

    // In a new file the two reserved records are 60 zero bytes, so the width still starts at
    // offset 60.
    const QByteArray empty(60, '\0');
    QTest::newRow("frame") << false << empty + workspaceRecord(" 8550") + workspaceRecord(" 5250");
    // Only the document writer adds records 5 to 7. The file made by the frame writer ends after
    // record 4, at 120 bytes.
    QTest::newRow("document window") << true
                                     << empty + workspaceRecord(" 8550") + workspaceRecord(" 5250")
            + workspaceRecord("Courier New") + workspaceRecord("True") + workspaceRecord(" 10");
}

void TestWorkspaceFile::writersCreateMissingFile()
{
    QFETCH(bool, withFont);
    QFETCH(QByteArray, bytes);

    const QString error = withFont
        ? saveDocumentWorkspace(path(), QSizeF(8550, 5250), { "Courier New", true, 10 })
        : saveFrameWorkspace(path(), QSizeF(8550, 5250));

    QCOMPARE(error, QString());
    QCOMPARE(content(), bytes);
}

void TestWorkspaceFile::shortFileIsFilledUp()
{
    // Ends inside record 2: 30 bytes, a two-byte count and one character make 33. The explicit
    // length is needed because the literal contains a zero byte, where QByteArray would otherwise
    // stop.
    const QByteArray start = reserved('\x11') + QByteArray("\x01\x00", 2) + "7";
    makeFile(start);

    QCOMPARE(saveFrameWorkspace(path(), QSizeF(8550, 5250)), QString());

    // The 33 existing bytes stay, and 27 zeros fill the gap up to offset 60, where record 3
    // begins.
    QCOMPARE(content(),
        start + QByteArray(27, '\0') + workspaceRecord(" 8550") + workspaceRecord(" 5250"));
}

void TestWorkspaceFile::fontNameOf28BytesFillsItsRecord()
{
    const QByteArray name("Twenty-Eight Bytes Font Name");
    // A record has 30 bytes and its count takes two, so 28 bytes is the longest text that fits.
    QCOMPARE(name.size(), 28);

    QCOMPARE(saveDocumentWorkspace(path(), QSizeF(8550, 5250), { name, false, 10 }), QString());

    const QByteArray bytes = content();
    // Record 5 starts at offset 120, after four records of 30 bytes. The count is stored low byte
    // first: 28 is 1c 00.
    QCOMPARE(bytes.mid(120, 30), QByteArray("\x1c\x00", 2) + name);
    QCOMPARE(readWorkspace(path()).fontName, std::optional<QString>(name));
}

// The limit of 28 counts UTF-8 bytes, not characters, and a character that would cross it is
// dropped whole, so the stored name stays valid UTF-8.
void TestWorkspaceFile::longFontNameIsCutAtWholeCharacter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored");

    const QByteArray a26(26, 'a');
    const QByteArray a27(27, 'a');
    QTest::newRow("29 ascii bytes") << QString(29, 'a') << QByteArray(28, 'a');
    // 26 letters and the two bytes of the accented one make exactly 28, so nothing is cut.
    QTest::newRow("two-byte character fits") << QString(a26) + "\u00e9" << a26 + "\xc3\xa9";
    // 27 + 2 bytes is one too many. The name ends before the accented letter, and the "z" behind
    // it is not moved up into the free byte.
    QTest::newRow("two-byte character across the end") << QString(a27) + "\u00e9z" << a27;
    QTest::newRow("three-byte character across the end") << QString(a26) + "\u20ac" << a26;
    // This character is a surrogate pair in the QString, two UTF-16 units, but four bytes in
    // UTF-8: 26 + 4 exceeds 28, so both units go together.
    QTest::newRow("four-byte character across the end")
        << QString(a26) + QString::fromUtf8("\xf0\x9d\x84\x9e") << a26;
}

void TestWorkspaceFile::longFontNameIsCutAtWholeCharacter()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);

    QCOMPARE(saveDocumentWorkspace(path(), QSizeF(8550, 5250), { name, false, 10 }), QString());

    QCOMPARE(content().mid(120, 30), workspaceRecord(stored));
    // The cut must not shift or spill into records 6 and 7, which start at offset 150.
    QCOMPARE(content().mid(150), workspaceRecord("False") + workspaceRecord(" 10"));
}

void TestWorkspaceFile::writeFailureIsDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");

    // The writers create a missing file but not a missing folder.
    QTest::newRow("missing folder") << "missing/config.dat" << ENOENT;
    QTest::newRow("parent is a file") << "file/config.dat" << ENOTDIR;
    QTest::newRow("a folder") << "folder" << EISDIR;
    QTest::newRow("a link to a full device") << "full" << ENOSPC;
    // ESPIPE is the system's answer to positioned access on a pipe, which has no offsets to write
    // records at.
    QTest::newRow("a fifo") << "fifo" << ESPIPE;
}

// Builds the targets for all rows each time and lets the row pick one. Both writers must return
// the system's own text for the expected errno.
void TestWorkspaceFile::writeFailureIsDescribed()
{
    QFETCH(QString, name);
    QFETCH(int, error);
    QFile file(m_dir->filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    // Opening /dev/full succeeds and only writing fails, with ENOSPC, so this row needs the
    // writers to report errors that come after the open.
    QVERIFY(QFile::link("/dev/full", m_dir->filePath("full")));
    QCOMPARE(mkfifo(QFile::encodeName(m_dir->filePath("fifo")).constData(), 0600), 0);

    const QString target = m_dir->filePath(name);
    QCOMPARE(saveFrameWorkspace(target, QSizeF(8550, 5250)), qt_error_string(error));
    QCOMPARE(saveDocumentWorkspace(target, QSizeF(8550, 5250), { "Arial", false, 10 }),
        qt_error_string(error));
    // The plain file used as a parent folder must still be empty after both failed saves.
    QCOMPARE(QFileInfo(m_dir->filePath("file")).size(), 0);
}

// The text has a leading blank, at most four decimals, and no trailing zeros or bare point.
void TestWorkspaceFile::numberTextAsWritten_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole twips") << 8550.0 << " 8550";
    QTest::newRow("fraction") << 9.75 << " 9.75";
    QTest::newRow("whole points") << 10.0 << " 10";
    QTest::newRow("one decimal") << 10.5 << " 10.5";
    QTest::newRow("zero") << 0.0 << " 0";
    // 9.6f widened to double is about 9.60000038. Rounding to four decimals gives 9.6000, and
    // dropping the zeros leaves 9.6.
    QTest::newRow("float noise") << double(9.6f) << " 9.6";
    QTest::newRow("four decimals at most") << 12.34567 << " 12.3457";
    // Four decimals turn 9.99999 into 10.0000, so the zeros must be stripped after rounding, not
    // before.
    QTest::newRow("rounds up to whole") << 9.99999 << " 10";
}

void TestWorkspaceFile::numberTextAsWritten()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(workspaceNumberText(value), text);
}

// Reading takes the longest number at the start of the text and ignores the rest. Text without a
// leading number gives 0, not an error, so a caller can't tell "abc" from "0".
void TestWorkspaceFile::numberTextAsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("leading blank") << " 9.75" << 9.75;
    QTest::newRow("no blank") << "9000" << 9000.0;
    QTest::newRow("blanks, then letters") << "   12abc" << 12.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    // Blanks are skipped only before the number; after a digit a blank ends it, so this is 1 and
    // not 12.
    QTest::newRow("blank inside") << "1 2" << 1.0;
}

void TestWorkspaceFile::numberTextAsRead()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    // QCOMPARE allows a tiny relative difference between doubles, but an expected 0 is matched by
    // nothing except 0.
    QCOMPARE(workspaceNumber(text), value);
}

// Each row gives the file's bytes and the line describe should return. A bad or missing record
// costs only its own value; good records around it are still read.
void TestWorkspaceFile::readerTakesUsableValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("values");

    const QByteArray head = reserved('\0') + reserved('\0');
    const QByteArray frame = head + workspaceRecord(" 9000") + workspaceRecord(" 6000");
    const auto withFont
        = [&](const QByteArray &name, const QByteArray &bold, const QByteArray &size) {
              return frame + workspaceRecord(name) + workspaceRecord(bold) + workspaceRecord(size);
          };

    QTest::newRow("all values") << withFont("Courier New", "False", " 9.75")
                                << "9000 x 6000, [Courier New], False, 10";
    QTest::newRow("8.25 gives 8") << withFont("Arial", "True", " 8.25")
                                  << "9000 x 6000, [Arial], True, 8";
    // Font sizes become whole numbers, with halves going to the even neighbour: 10.5 gives 10,
    // while 11.5 gives 12.
    QTest::newRow("10.5 gives 10")
        << withFont("Arial", "True", " 10.5") << "9000 x 6000, [Arial], True, 10";
    QTest::newRow("11.5 gives 12")
        << withFont("Arial", "True", " 11.5") << "9000 x 6000, [Arial], True, 12";
    // The last record may lack its padding: a count of 3 and the three bytes " 10" are enough.
    QTest::newRow("file ends after record 7's text")
        << frame + workspaceRecord("Arial") + workspaceRecord("True") + QByteArray("\x03\x00 10", 5)
        << "9000 x 6000, [Arial], True, 10";
    // The count promises 3 bytes but only " 1" follows. The value is dropped, since reading it as
    // 1 would give a wrong size.
    QTest::newRow("file ends inside record 7's text")
        << frame + workspaceRecord("Arial") + workspaceRecord("True") + QByteArray("\x03\x00 1", 4)
        << "9000 x 6000, [Arial], True, -";
    QTest::newRow("file ends inside record 5's count")
        << frame + QByteArray("\x05", 1) << "9000 x 6000, [-], -, -";
    QTest::newRow("frame records only") << frame << "9000 x 6000, [-], -, -";
    QTest::newRow("reserved records only") << head << "- x -, [-], -, -";
    QTest::newRow("empty file") << QByteArray() << "- x -, [-], -, -";
    // The count of 29 exceeds the 28 bytes a record can hold, so the height is dropped. The record
    // still takes 30 bytes, which keeps the font records at their offsets.
    QTest::newRow("count above 28") << head + workspaceRecord(" 9000") + QByteArray("\x1d\x00", 2)
            + QByteArray(28, '1') + workspaceRecord("Arial") + workspaceRecord("True")
            + workspaceRecord(" 10") << "9000 x -, [Arial], True, 10";
    // Zero sizes, text without a number, an empty font name and a lower-case "true" are all
    // treated as absent.
    QTest::newRow("unusable values") << head + workspaceRecord(" 0") + workspaceRecord("abc")
            + workspaceRecord("") + workspaceRecord("true")
            + workspaceRecord(" 0") << "- x -, [-], -, -";
    // The font size is a qint16, whose largest value is 32767, so 32768 is refused rather than
    // wrapped to a negative size. "Yes" is neither "True" nor "False" and is refused too.
    QTest::newRow("size beyond 16 bits")
        << withFont("Arial", "Yes", " 32768") << "9000 x 6000, [Arial], -, -";
    // Probes both sides of the limits: width 251658225 is accepted and height 251658226, one more,
    // is not.
    QTest::newRow("largest values")
        << head + workspaceRecord(" 251658225") + workspaceRecord(" 251658226")
            + workspaceRecord("Arial") + workspaceRecord("False") + workspaceRecord(" 32767")
        << "251658225 x -, [Arial], False, 32767";
    QTest::newRow("utf-8 font name") << withFont("Caf\xc3\xa9 Mono", "False", " 10")
                                     << "9000 x 6000, [Caf\u00e9 Mono], False, 10";
}

void TestWorkspaceFile::readerTakesUsableValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, values);

    QCOMPARE(describe(readWorkspace(makeFile(bytes))), values);
}

void TestWorkspaceFile::readerWithoutFile()
{
    QCOMPARE(describe(readWorkspace(path())), QStringLiteral("- x -, [-], -, -"));
    // Reading must not create the file as a side effect.
    QVERIFY(!QFileInfo::exists(path()));
}

void TestWorkspaceFile::readerReadsOnlyTheRecords()
{
    makeFile(reserved('r') + reserved('r') + workspaceRecord(" 9000") + workspaceRecord(" 6000")
        + workspaceRecord("Courier New") + workspaceRecord("True") + workspaceRecord(" 12"));
    // A terabyte of holes after them: reading it all would take memory the test doesn't have.
    QFile file(path());
    // Resizing extends the file without writing data, so it takes little disk space where sparse
    // files are supported. Elsewhere the test is skipped, not failed.
    if (!file.resize(qint64(1) << 40)) {
        QSKIP("this file system holds no file that large");
    }

    QCOMPARE(
        describe(readWorkspace(path())), QStringLiteral("9000 x 6000, [Courier New], True, 12"));
}

void TestWorkspaceFile::readerTakesOnlyAPlainFile_data()
{
    QTest::addColumn<QString>("name");

    // A plain open for reading on a fifo waits for a writer, so a reader that doesn't check the
    // file type first could hang here.
    QTest::newRow("a fifo") << "fifo";
    QTest::newRow("a fifo with a writer") << "fifo with writer";
    QTest::newRow("a link to a device") << "zero";
    QTest::newRow("a link to random bytes") << "urandom";
}

void TestWorkspaceFile::readerTakesOnlyAPlainFile()
{
    QFETCH(QString, name);
    // These bytes hold a usable width, so a reader that took them would report 9000 instead of
    // "-".
    const SpecialFiles special(
        m_dir->path(), reserved('r') + reserved('r') + workspaceRecord(" 9000"));
    // Must come before the read: a missing file gives the same empty values, so a failed set-up
    // would otherwise pass unnoticed.
    QCOMPARE(special.failure(), QString());

    const WorkspaceValues values = readWorkspace(m_dir->filePath(name));

    QCOMPARE(describe(values), QStringLiteral("- x -, [-], -, -"));
}

void TestWorkspaceFile::savedWorkspaceReadsBack()
{
    QCOMPARE(saveDocumentWorkspace(path(), QSizeF(9000, 6000), { "Courier New", false, 9.75 }),
        QString());

    // The round trip is not exact for the font size: 9.75 is stored as " 9.75" but read back as
    // the whole number 10.
    QCOMPARE(
        describe(readWorkspace(path())), QStringLiteral("9000 x 6000, [Courier New], False, 10"));
}

// Checks the config.dat in the program folder, not one in the temporary folder, so it depends on
// that file being in place.
void TestWorkspaceFile::installedFileIsUsable()
{
    const QString installed = joinPath(programFolder(), "config.dat");
    QFile file(installed);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(installed));
    const QByteArray bytes = file.readAll();

    QCOMPARE(bytes.size(), 7 * 30);
    // The counts of the two reserved records are zero, at offsets 0 and 30.
    QCOMPARE(bytes.left(2), QByteArray(2, '\0'));
    QCOMPARE(bytes.mid(30, 2), QByteArray(2, '\0'));
    const WorkspaceValues values = readWorkspace(installed);
    QVERIFY(values.frameWidth);
    QVERIFY(values.frameHeight);
    QCOMPARE(values.fontName, std::optional<QString>("DejaVu Sans Mono"));
    QCOMPARE(values.fontBold, std::optional<QString>("False"));
    QCOMPARE(values.fontSize, std::optional<qint16>(10));
}

// The guiless main creates only a QCoreApplication, so these tests run without a display. The moc
// file is included because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestWorkspaceFile)
#include "tst_WorkspaceFile.moc"
