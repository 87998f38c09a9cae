/*
 * Tests the rules of a Document alone, without a window or a file on disk. The first test sets a
 * caption and perhaps a path, and checks what follows from them: whether there is a file, whether
 * it counts as HTML and where a save would write. The second checks which values startWindow()
 * resets and which it leaves alone.
 */
#include "editor/rules/Document.h"

#include <QtTest>

// Lets the enum be stored in a QVariant, which test data columns are built on.
Q_DECLARE_METATYPE(DocumentEncoding)

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    void rulesOfTheCaptionAndPath_data();
    void rulesOfTheCaptionAndPath();
    void newWindowStartsAfreshKeepingTheFlags_data();
    void newWindowStartsAfreshKeepingTheFlags();
};

void TestDocument::rulesOfTheCaptionAndPath_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("noFile");
    QTest::addColumn<bool>("html");
    // The path when one was set, otherwise the caption.
    QTest::addColumn<QString>("writePath");

    QTest::newRow("design caption") << "Untitled"
                                    << "" << true << false << "Untitled";
    QTest::newRow("new document") << "Untitled:3"
                                  << "" << true << false << "Untitled:3";
    // Counts as HTML by its caption although no file exists yet.
    QTest::newRow("new HTML document") << "Untitled.HTML"
                                       << "" << true << true << "Untitled.HTML";
    // The comparison is case-sensitive: in lower case this is taken for a file's name, not for a
    // new document.
    QTest::newRow("lower-case untitled") << "untitled"
                                         << "" << false << false << "untitled";
    QTest::newRow("loaded file") << "/HOME/A/NOTES.TXT"
                                 << "/home/a/Notes.txt" << false << false << "/home/a/Notes.txt";
    // ".HTM" counts as HTML as well as ".HTML". The caption decides, as the path here is in lower
    // case.
    QTest::newRow("loaded page") << "/HOME/A/PAGE.HTM"
                                 << "/home/a/page.htm" << false << true << "/home/a/page.htm";
    // "Untitled" names a file the user chose: the caption, not the path, says there is none.
    QTest::newRow("file named Untitled")
        << "Untitled.txt"
        << "/tmp/Untitled.txt" << true << false << "/tmp/Untitled.txt";
    QTest::newRow("system file") << "C:\\CONFIG.SYS"
                                 << "C:\\CONFIG.SYS" << false << false << "C:\\CONFIG.SYS";
    QTest::newRow("caption alone") << "/TMP/PAGE.HTML"
                                   << "" << false << true << "/TMP/PAGE.HTML";
    // Only the upper-case ending counts, which captions of loaded files have.
    QTest::newRow("html in lower case") << "/tmp/page.html"
                                        << "" << false << false << "/tmp/page.html";
}

void TestDocument::rulesOfTheCaptionAndPath()
{
    QFETCH(QString, caption);
    QFETCH(QString, path);
    QFETCH(bool, noFile);
    QFETCH(bool, html);
    QFETCH(QString, writePath);

    Document document;
    document.setCaption(caption);
    // Rows without a path never call setFile(), so they show what the caption gives by itself.
    if (!path.isEmpty()) {
        document.setFile(path, DocumentEncoding::Utf8);
    }
    QCOMPARE(document.hasNoFile(), noFile);
    QCOMPARE(document.isHtml(), html);
    QCOMPARE(document.writePath(), writePath);
}

void TestDocument::newWindowStartsAfreshKeepingTheFlags_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<DocumentEncoding>("encoding");

    // None of the rows uses UTF-8, the value after a reset, so an encoding that was left alone
    // can't pass unnoticed.
    QTest::newRow("closed with changes, Windows-1252")
        << true << true << DocumentEncoding::Windows1252;
    QTest::newRow("closed unchanged, UTF-16") << false << true << DocumentEncoding::Utf16BE;
    QTest::newRow("open and changed, UTF-16") << true << false << DocumentEncoding::Utf16LE;
}

void TestDocument::newWindowStartsAfreshKeepingTheFlags()
{
    QFETCH(bool, changed);
    QFETCH(bool, closed);
    QFETCH(DocumentEncoding, encoding);

    Document document;
    // Caption and path also start with values that differ from those expected after the reset.
    document.setCaption(QStringLiteral("/TMP/OLD.TXT"));
    document.setFile(QStringLiteral("/tmp/old.txt"), encoding);
    if (changed) {
        document.markChanged();
    }
    if (closed) {
        document.markClosed();
    }

    document.startWindow();

    QCOMPARE(document.caption(), QStringLiteral("Untitled"));
    QCOMPARE(document.path(), QString());
    QCOMPARE(document.encoding(), DocumentEncoding::Utf8);
    QVERIFY(document.hasNoFile());
    // startWindow() keeps both flags as they were, even for a window that was closed with changes.
    // A caller that needs them cleared has to do so itself.
    QCOMPARE(document.isChanged(), changed);
    QCOMPARE(document.isOpen(), !closed);
}

QTEST_MAIN(TestDocument)
#include "tst_Document.moc"
