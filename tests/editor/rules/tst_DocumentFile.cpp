/*
 * Tests reading and writing of documents against real files, mostly in a temporary folder. Reading
 * turns bytes into text plus the encoding found, or a status that says why not; writing takes the
 * text and that encoding, adds a line end and returns an empty string or the system's error text.
 * Passing the encoding from the read on to the write is what keeps a file's bytes unchanged. Tests
 * that change the environment, limits or permissions mostly undo that before comparing results,
 * because a failed check leaves the function at once.
 */
#include "editor/rules/DocumentFile.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Both enums are used as test data columns, which store their values in a QVariant.
Q_DECLARE_METATYPE(DocumentEncoding)
Q_DECLARE_METATYPE(DocumentText::Status)

namespace {
QByteArray allHighBytes()
{
    QByteArray bytes;
    // The counter is an int because a char could not step past 0xFF to end the loop.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        bytes.append(char(byte));
    }
    return bytes;
}
} // namespace

class TestDocumentFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsTextAndEncoding_data();
    void readsTextAndEncoding();
    void readReportsCantOpen_data();
    void readReportsCantOpen();
    void readReportsCantRead();
    void readsDrivePathsThroughTheMapping();

    void sizeAgainstTheOpenLimit_data();
    void sizeAgainstTheOpenLimit();
    void limitCountsTheBytesRead();

    void writeAddsCrLf_data();
    void writeAddsCrLf();
    void roundTripKeepsEveryByte_data();
    void roundTripKeepsEveryByte();
    void encodingForWrite_data();
    void encodingForWrite();
    void writeReplacesExistingFile();
    void writeFailureIsDescribed_data();
    void writeFailureIsDescribed();
    void failedWriteLeavesOldFileWhole();
    void readOnlyFileIsNotReplaced();
    void writesInFolderThatCantHoldTemporaryFile();
    void writesIntoPipeWithoutReplacingIt();
    void pipeWithoutReaderFailsAtOnce();
    void writesDrivePathsThroughTheMapping();

private:
    QString makeFile(const QString &name, const QByteArray &bytes);
    QByteArray contentOf(const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDocumentFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Creates missing parent folders too, so a name like "windows/win.ini" works. The file is closed,
// and so fully written, when the function returns.
QString TestDocumentFile::makeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // The check macros return without a value, which a function returning QString can't do, so a
    // failed setup ends the program instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("can't make %s", qPrintable(path));
    }
    return path;
}

QByteArray TestDocumentFile::contentOf(const QString &name)
{
    QFile file(m_dir->filePath(name));
    // The marker text keeps an unreadable file from looking like an empty one in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<can't read>");
}

void TestDocumentFile::readsTextAndEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DocumentEncoding>("encoding");

    const auto utf8 = DocumentEncoding::Utf8;
    const auto cp1252 = DocumentEncoding::Windows1252;
    const auto utf16le = DocumentEncoding::Utf16LE;
    const auto utf16be = DocumentEncoding::Utf16BE;
    QTest::newRow("empty") << QByteArray() << QString() << utf8;
    // Line ends are not converted on reading, so mixed ones can be written back unchanged.
    QTest::newRow("ascii, line ends kept") << QByteArray("a\r\nb\nc\r") << "a\r\nb\nc\r" << utf8;
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << "caf\u00e9 \u20ac" << utf8;
    // The mark stays in the text as U+FEFF, which is how a later write puts it back without
    // knowing about it.
    QTest::newRow("byte order mark kept")
        << QByteArray("\xef\xbb\xbfhi") << QChar(0xfeff) + QStringLiteral("hi") << utf8;
    // The explicit length is needed, as the zero byte would otherwise end the literal.
    QTest::newRow("nul byte") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3) << utf8;
    // 0xE9 begins a three-byte sequence in UTF-8, but nothing follows, so the file is read as
    // Windows-1252.
    QTest::newRow("windows-1252") << QByteArray("caf\xe9") << "caf\u00e9" << cp1252;
    QTest::newRow("windows-1252 quotes, euro, dash")
        << QByteArray("\x93q\x94 \x80 \x96\x97\x85\x99\x9f")
        << "\u201cq\u201d \u20ac \u2013\u2014\u2026\u2122\u0178" << cp1252;
    // Windows-1252 has no characters for these five bytes. Giving each the control character of
    // the same number lets them be written back.
    QTest::newRow("windows-1252 unassigned bytes as C1 controls")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << "\u0081\u008d\u008f\u0090\u009d" << cp1252;
    QTest::newRow("cut utf-8 sequence") << QByteArray("ab\xc3") << "ab\u00c3" << cp1252;
    // These two bytes are a longer form of "/", which valid UTF-8 forbids.
    QTest::newRow("overlong utf-8") << QByteArray("\xc0\xaf") << "\u00c0\u00af" << cp1252;
    // One bad byte after 2000 good ones changes the encoding of the whole file, so each earlier
    // pair is read as two characters. The whole content must be examined before choosing.
    QTest::newRow("utf-8 then windows-1252 late")
        << QByteArray("\xc3\xa9").repeated(1000) + "\xff"
        << QString("\u00c3\u00a9").repeated(1000) + "\u00ff" << cp1252;
    // The mark and five units of two bytes make 12 bytes. Unlike the UTF-8 mark, this one is not
    // kept in the text; the encoding records it.
    QTest::newRow("utf-16 le with mark")
        << QByteArray("\xff\xfeh\0\xe9\0\r\0\n\0\xac\x20", 12) << "h\u00e9\r\n\u20ac" << utf16le;
    QTest::newRow("utf-16 be with mark")
        << QByteArray("\xfe\xff\0h\0\xe9\0\r\0\n\x20\xac", 12) << "h\u00e9\r\n\u20ac" << utf16be;
    // The units D834 and DD1E form one character, U+1D11E, outside the range of a single unit.
    QTest::newRow("utf-16 surrogate pair") << QByteArray("\xff\xfe\x34\xd8\x1e\xdd", 6)
                                           << QString::fromUtf8("\xf0\x9d\x84\x9e") << utf16le;
    QTest::newRow("utf-16 mark alone") << QByteArray("\xff\xfe") << QString() << utf16le;
    // Three bytes after the mark can't be split into units of two. The mark itself then becomes
    // two ordinary characters.
    QTest::newRow("mark with an odd byte left is not utf-16")
        << QByteArray("\xff\xfeh\0i", 5) << QString::fromUtf16(u"\u00ff\u00feh\0i", 5) << cp1252;
}

void TestDocumentFile::readsTextAndEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(DocumentEncoding, encoding);

    const DocumentText read = readDocumentFile(makeFile("doc.txt", bytes));

    QVERIFY(read.ok());
    QCOMPARE(read.text, text);
    QCOMPARE(read.encoding, encoding);
}

void TestDocumentFile::readReportsCantOpen_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing file") << "missing.txt";
    QTest::newRow("missing folder") << "missing/a.txt";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("empty name") << "";
    // Opening a FIFO in the plain way would wait for a writer, so it has to be refused without
    // blocking.
    QTest::newRow("a fifo") << "fifo";
    QTest::newRow("a fifo with a writer") << "fifo with writer";
    QTest::newRow("a device") << "/dev/zero";
    // Reading such a device never reaches an end, so what the link leads to has to be noticed
    // before reading.
    QTest::newRow("a link to a device") << "zero";
    QTest::newRow("a link to random bytes") << "urandom";
}

void TestDocumentFile::readReportsCantOpen()
{
    QFETCH(QString, name);
    QDir(m_dir->path()).mkdir("folder");
    const SpecialFiles special(m_dir->path());
    // A failed setup is reported here, so that it can't pass for the expected CantOpen.
    QCOMPARE(special.failure(), QString());

    const QString path = name.isEmpty() ? QString() : m_dir->filePath(name);
    const DocumentText read = readDocumentFile(path);
    // The refusal must not depend on a size limit, so each path is read with and without one.
    const DocumentText limited = readDocumentFile(path, MaxOpenFileBytes);

    QCOMPARE(limited.status, DocumentText::Status::CantOpen);
    QVERIFY(!read.ok());
    QCOMPARE(read.status, DocumentText::Status::CantOpen);
    QVERIFY(read.text.isEmpty());
}

void TestDocumentFile::readReportsCantRead()
{
    // Opens for anyone, but reading from its start fails.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    QFile probe(unreadable);
    // Where the file can't even be opened the status would be CantOpen, and the case meant here
    // couldn't be tested.
    if (!probe.open(QIODevice::ReadOnly)) {
        QSKIP("no /proc/self/mem here");
    }

    const DocumentText read = readDocumentFile(unreadable);

    QCOMPARE(read.status, DocumentText::Status::CantRead);
    QVERIFY(read.text.isEmpty());
}

void TestDocumentFile::readsDrivePathsThroughTheMapping()
{
    // Drive C: now stands for the temporary folder, where the upper-case path has to find the
    // lower-case names.
    qputenv("TARNWICK_DRIVE_C", QFile::encodeName(m_dir->path()));
    makeFile("windows/win.ini", "[windows]\r\n");

    const DocumentText read = readDocumentFile("C:\\WINDOWS\\WIN.INI");
    const DocumentText otherDrive = readDocumentFile("D:\\WINDOWS\\WIN.INI");
    // Cleared before the checks, since a failing one would leave the variable set for later tests.
    qunsetenv("TARNWICK_DRIVE_C");

    QVERIFY(read.ok());
    QCOMPARE(read.text, QStringLiteral("[windows]\r\n"));
    // No folder is mapped to D:, so its paths count as files that can't be opened.
    QCOMPARE(otherDrive.status, DocumentText::Status::CantOpen);
}

void TestDocumentFile::sizeAgainstTheOpenLimit_data()
{
    QTest::addColumn<qint64>("size"); // -1: no file
    QTest::addColumn<DocumentText::Status>("status");

    QTest::newRow("empty") << qint64(0) << DocumentText::Status::Read;
    // The limit is inclusive: a file of exactly that size is read, and one byte more is refused.
    QTest::newRow("exactly the limit") << MaxOpenFileBytes << DocumentText::Status::Read;
    QTest::newRow("one byte more") << MaxOpenFileBytes + 1 << DocumentText::Status::TooLarge;
    QTest::newRow("no such file") << qint64(-1) << DocumentText::Status::CantOpen;
}

void TestDocumentFile::sizeAgainstTheOpenLimit()
{
    QFETCH(qint64, size);
    QFETCH(DocumentText::Status, status);

    const QString path = m_dir->filePath("big.txt");
    if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sets the length without building the content in memory. The file reads as zero bytes.
        QVERIFY(file.resize(size));
    }

    const DocumentText limited = readDocumentFile(path, MaxOpenFileBytes);
    QCOMPARE(limited.status, status);
    // Each zero byte becomes one character, so the text is as long as the file. A refused read
    // gives no text at all, not a cut one.
    QCOMPARE(limited.text.size(), status == DocumentText::Status::Read ? size : 0);
    // Without a limit any size is read.
    QCOMPARE(readDocumentFile(path).ok(), size >= 0);
}

void TestDocumentFile::limitCountsTheBytesRead()
{
    // Files in /proc report a size of 0 but hold text.
    const QString path = QStringLiteral("/proc/self/status");
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() != 0) {
        QSKIP("no /proc/self/status reporting size 0 here");
    }

    // A check of the reported size would let this file through, as 0 is below 10. Only counting
    // the bytes as they are read finds it too large.
    QCOMPARE(readDocumentFile(path, 10).status, DocumentText::Status::TooLarge);
    QVERIFY(readDocumentFile(path).text.size() > 10);
}

void TestDocumentFile::writeAddsCrLf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // The line end is added whatever the text ends with, so even an empty document gives two
    // bytes.
    QTest::newRow("empty document") << "" << QByteArray("\r\n");
    QTest::newRow("two lines") << "a\r\nb" << QByteArray("a\r\nb\r\n");
    // A text that already ends in a line end gets another, so saving and loading repeatedly adds
    // one each time.
    QTest::newRow("ends in a line end") << "a\r\n" << QByteArray("a\r\n\r\n");
}

void TestDocumentFile::writeAddsCrLf()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QCOMPARE(
        writeDocumentFile(m_dir->filePath("out.txt"), text, DocumentEncoding::Utf8), QString());
    QCOMPARE(contentOf("out.txt"), bytes);
}

void TestDocumentFile::roundTripKeepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DocumentEncoding>("encoding");

    // The high bytes include the five that Windows-1252 leaves unassigned.
    QTest::newRow("windows-1252, every high byte")
        << QByteArray("line 1\r\n") + allHighBytes() + "\r\nend" << DocumentEncoding::Windows1252;
    // 0xD800 without its partner is invalid UTF-16, which a strict conversion would replace. The
    // literal is split before "b" because that letter is a hex digit and would be read as part of
    // the escape.
    QTest::newRow("utf-16 le, a lone surrogate kept") << QByteArray("\xff\xfe"
                                                                    "a\0\r\0\n\0\x00\xd8"
                                                                    "b\0",
        12) << DocumentEncoding::Utf16LE;
    // U+2029 is a paragraph separator and must not be turned into an ordinary line end.
    QTest::newRow("utf-16 be") << QByteArray("\xfe\xff\0a\x20\x29\0b", 8)
                               << DocumentEncoding::Utf16BE;
    // The "e" is written as \x65 because a plain one would be taken as another digit of the escape
    // before it.
    QTest::newRow("utf-8") << QByteArray("Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac \xf0\x9d\x84\x9e\r\n")
                           << DocumentEncoding::Utf8;
    QTest::newRow("utf-8 with byte order mark")
        << QByteArray("\xef\xbb\xbf\xc3\xa9") << DocumentEncoding::Utf8;
}

void TestDocumentFile::roundTripKeepsEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(DocumentEncoding, encoding);
    const QString path = makeFile("doc.txt", bytes);

    const DocumentText read = readDocumentFile(path);
    QVERIFY(read.ok());
    QCOMPARE(read.encoding, encoding);
    QCOMPARE(writeDocumentFile(path, read.text, read.encoding), QString());

    // The added line end follows the file's encoding, so it takes four bytes in UTF-16 and two in
    // the others. The bytes before it must match the original, with any mark included.
    const QByteArray lineEnd = encoding == DocumentEncoding::Utf16LE ? QByteArray("\r\0\n\0", 4)
        : encoding == DocumentEncoding::Utf16BE                      ? QByteArray("\0\r\0\n", 4)
                                                                     : QByteArray("\r\n");
    QCOMPARE(contentOf("doc.txt"), bytes + lineEnd);
}

void TestDocumentFile::encodingForWrite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<DocumentEncoding>("read");
    QTest::addColumn<DocumentEncoding>("written");
    QTest::addColumn<QByteArray>("bytes");

    const auto utf8 = DocumentEncoding::Utf8;
    const auto cp1252 = DocumentEncoding::Windows1252;
    // U+0081 fits, since it stands for the unassigned byte 0x81, and the euro sign goes to 0x80.
    QTest::newRow("windows-1252 that fits") << "caf\u00e9\u00ff\u20ac\u201c\u0081" << cp1252
                                            << cp1252 << QByteArray("caf\xe9\xff\x80\x93\x81\r\n");
    // U+0100 doesn't exist in Windows-1252. The whole text changes to UTF-8, so the first letter
    // now takes two bytes as well.
    QTest::newRow("windows-1252 gains a character it lacks")
        << "\u00e9\u0100" << cp1252 << utf8 << QByteArray("\xc3\xa9\xc4\x80\r\n");
    // Byte 0x80 already means the euro sign, so this control character has no byte of its own and
    // forces UTF-8.
    QTest::newRow("windows-1252 gains a C1 control it lacks")
        << "\u00e9\u0080" << cp1252 << utf8 << QByteArray("\xc3\xa9\xc2\x80\r\n");
    // The mark FF FE is written first, then 00 01 for U+0100, low byte first, and then the line
    // end, 8 bytes in all.
    QTest::newRow("utf-16 stays utf-16, mark first")
        << "\u0100" << DocumentEncoding::Utf16LE << DocumentEncoding::Utf16LE
        << QByteArray("\xff\xfe\x00\x01\r\0\n\0", 8);
    QTest::newRow("utf-8 stays utf-8")
        << "caf\u00e9" << utf8 << utf8 << QByteArray("caf\xc3\xa9\r\n");
}

void TestDocumentFile::encodingForWrite()
{
    QFETCH(QString, text);
    QFETCH(DocumentEncoding, read);
    QFETCH(DocumentEncoding, written);
    QFETCH(QByteArray, bytes);

    // The leading :: is needed because the test method of the same name hides the function.
    QCOMPARE(::encodingForWrite(text, read), written);
    QCOMPARE(writeDocumentFile(m_dir->filePath("out.txt"), text, read), QString());
    QCOMPARE(contentOf("out.txt"), bytes);
}

void TestDocumentFile::writeReplacesExistingFile()
{
    // Much longer than the new content, so any old bytes left behind would show.
    const QString path = makeFile("doc.txt", QByteArray(5000, 'x'));

    QCOMPARE(writeDocumentFile(path, "short", DocumentEncoding::Utf8), QString());

    QCOMPARE(contentOf("doc.txt"), QByteArray("short\r\n"));
    // Hidden files are listed too, so a leftover temporary file would be found even if its name
    // began with a dot.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { "doc.txt" });
}

void TestDocumentFile::writeFailureIsDescribed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");

    QTest::newRow("missing folder") << "missing/out.txt" << ENOENT;
    // A plain file stands where the path needs a folder, which the system reports differently from
    // a missing one.
    QTest::newRow("parent is a file") << "file.txt/out.txt" << ENOTDIR;
    QTest::newRow("a folder") << "folder" << EISDIR;
}

void TestDocumentFile::writeFailureIsDescribed()
{
    QFETCH(QString, name);
    QFETCH(int, error);
    // Made for every row, though only one path runs through it, and it must be unchanged after
    // each failure.
    makeFile("file.txt", "old\r\n");
    QDir(m_dir->path()).mkdir("folder");

    QCOMPARE(writeDocumentFile(m_dir->filePath(name), "text", DocumentEncoding::Utf8),
        qt_error_string(error));
    QCOMPARE(contentOf("file.txt"), QByteArray("old\r\n"));
    // A failed write must not create the missing folder either.
    QVERIFY(!QFileInfo::exists(m_dir->filePath("missing")));
}

void TestDocumentFile::failedWriteLeavesOldFileWhole()
{
    const QByteArray old("old content\r\n");
    const QString path = makeFile("doc.txt", old);

    // A file-size limit makes the write fail part way, also for root.
    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. A lowered hard limit could not be raised again without
    // special rights.
    small.rlim_cur = 4096;
    // Going over the limit sends SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 10000 letters and the line end come to 10002 bytes, so the limit of 4096 is hit after part
    // of the data.
    const QString error = writeDocumentFile(path, QString(10000, 'n'), DocumentEncoding::Utf8);
    // Put back before the checks, as the limit holds for everything the process writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(error, qt_error_string(EFBIG));
    QCOMPARE(contentOf("doc.txt"), old);
    // The partly written data must not stay behind under another name.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { "doc.txt" });
}

void TestDocumentFile::readOnlyFileIsNotReplaced()
{
    // Permission bits don't stop root, so the write would succeed.
    if (geteuid() == 0) {
        QSKIP("root may write any file");
    }
    const QString path = makeFile("doc.txt", "old\r\n");
    // The folder stays writable, so replacing the file by renaming another over it would still
    // work. The file's own permission has to be respected.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));

    QCOMPARE(writeDocumentFile(path, "new", DocumentEncoding::Utf8), qt_error_string(EACCES));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(contentOf("doc.txt"), QByteArray("old\r\n"));
}

void TestDocumentFile::writesInFolderThatCantHoldTemporaryFile()
{
    const QString path = makeFile("locked/doc.txt", "old\r\n");
    const QString folder = m_dir->filePath("locked");
    const auto folderPermissions = QFile::permissions(folder);
    // Without write permission on the folder no new file can be made in it, so the existing file
    // has to be written directly.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    const QString error = writeDocumentFile(path, "new", DocumentEncoding::Utf8);
    // Restored at once, or the temporary folder could not be deleted with its content.
    QFile::setPermissions(folder, folderPermissions);

    QCOMPARE(error, QString());
    QCOMPARE(contentOf("locked/doc.txt"), QByteArray("new\r\n"));
}

void TestDocumentFile::writesIntoPipeWithoutReplacingIt()
{
    const QString path = m_dir->filePath("pipe");
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // O_NONBLOCK lets the reading end open before there is a writer. Test and writer share one
    // thread, so waiting here would never end.
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);

    const QString error = writeDocumentFile(path, "through", DocumentEncoding::Utf8);
    char buffer[64] = {};
    // The nine bytes fit into the pipe's buffer, so the write could finish before anything was
    // read.
    const ssize_t count = ::read(reader, buffer, sizeof buffer);
    ::close(reader);

    QCOMPARE(error, QString());
    QCOMPARE(QByteArray(buffer, int(count)), QByteArray("through\r\n"));
    // The path must still be the pipe and not a regular file put in its place.
    QVERIFY(!QFileInfo(path).isFile());
}

void TestDocumentFile::pipeWithoutReaderFailsAtOnce()
{
    const QString path = m_dir->filePath("pipe");
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    // ENXIO is what a non-blocking open for writing gives when nobody reads. A blocking open would
    // hang the program instead.
    QCOMPARE(
        writeDocumentFile(path, "nobody reads", DocumentEncoding::Utf8), qt_error_string(ENXIO));
    QVERIFY(!QFileInfo(path).isFile());
}

void TestDocumentFile::writesDrivePathsThroughTheMapping()
{
    qputenv("TARNWICK_DRIVE_C", QFile::encodeName(m_dir->path()));
    makeFile("Config.Sys", "FILES=30\r\n");

    // The upper-case path must find "Config.Sys" and replace its content under that spelling.
    const QString existing
        = writeDocumentFile("C:\\CONFIG.SYS", "FILES=40", DocumentEncoding::Utf8);
    // With no matching file, the new one gets the name as written in the path.
    const QString created = writeDocumentFile("C:\\NEW.TXT", "new", DocumentEncoding::Utf8);
    const QString otherDrive = writeDocumentFile("D:\\NEW.TXT", "new", DocumentEncoding::Utf8);
    qunsetenv("TARNWICK_DRIVE_C");

    QCOMPARE(existing, QString());
    QCOMPARE(contentOf("Config.Sys"), QByteArray("FILES=40\r\n"));
    QCOMPARE(created, QString());
    QCOMPARE(contentOf("NEW.TXT"), QByteArray("new\r\n"));
    // An unmapped drive is reported like a missing file.
    QCOMPARE(otherDrive, qt_error_string(ENOENT));
}

// No window is involved, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestDocumentFile)
#include "tst_DocumentFile.moc"
