/*
 * Checks plain printing, from cutting the text into pieces to the finished PDF. PrintActiveDoc
 * takes the text of the editor it is given, or of the active document when called without
 * arguments, and sends it to a PrintSurface. A recording surface shows the pieces and page breaks,
 * while a PrinterSurface on a PDF printer shows the laid-out pages, read back with pdftotext,
 * which has to be installed. Tests with a whole frame first set the system printer to write a PDF.
 * The printer in the shared print state is dropped after each test, so no choice carries over.
 */
#include "PrivateCupsd.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "printing/PlainPrint.h"
#include "printing/PrintState.h"
#include "printing/PrinterSurface.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using Pages = QList<QStringList>;

namespace {

// Records what plain printing sent, and reads it back as pages of lines.
class RecordingSurface : public PrintSurface
{
public:
    bool begin(QString &failure) override
    {
        ++begins;
        failure = beginFailure;
        return beginFailure.isEmpty();
    }
    // Text may arrive in pieces that stop in the middle of a line, so the field line keeps the
    // unfinished part until a line end or lineEnd closes it: "a" and then "bc" with lineEnd give
    // the one line "abc".
    void print(const QString &text, bool lineEnd) override
    {
        calls.append(text + (lineEnd ? QStringLiteral("|END") : QString()));
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
                endLine();
                // CR LF is one line end, and so is a CR or LF alone. The pair is seen only within
                // one piece; split over two calls it would count as two line ends.
                if (text[i] == QLatin1Char('\r') && i + 1 < text.size()
                    && text[i + 1] == QLatin1Char('\n')) {
                    ++i;
                }
            } else {
                line += text[i];
            }
        }
        if (lineEnd) {
            endLine();
        }
    }
    void newPage() override
    {
        calls.append(QStringLiteral("NEWPAGE"));
        pages.append(QStringList());
    }
    bool end(QString &failure) override
    {
        ++ends;
        failure = endFailure;
        return endFailure.isEmpty();
    }

    QStringList calls;
    // Starts with one page, since newPage is called between pages and not before the first.
    Pages pages { QStringList() };
    QString line;
    QString beginFailure;
    QString endFailure;
    int begins = 0;
    int ends = 0;

private:
    void endLine()
    {
        pages.last().append(line);
        line.clear();
    }
};

QStringList numberedLines(int first, int last, const QString &stem = QStringLiteral("line "))
{
    QStringList lines;
    for (int n = first; n <= last; ++n) {
        lines.append(stem + QString::number(n));
    }
    return lines;
}

// The pages of a PDF as pdftotext reads them, each a list of its non-empty lines.
Pages pdfPages(const QString &pdf)
{
    QProcess text;
    text.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    // Covers a program that did not start or ran over 30 seconds as well as one that failed. The
    // empty result then fails the comparison in the calling test.
    if (!text.waitForFinished(30000) || text.exitCode() != 0) {
        return {};
    }
    QString all = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext puts a form feed after each page, the last included, so splitting without this
    // would add an empty page.
    if (all.endsWith(QLatin1Char('\f'))) {
        all.chop(1);
    }
    Pages pages;
    for (const QString &page : all.split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            // The layout mode adds indents and blank lines that depend on the place on the page,
            // so both are dropped. Empty printed lines therefore cannot be checked with this
            // helper.
            if (!line.trimmed().isEmpty()) {
                lines.append(line.trimmed());
            }
        }
        pages.append(lines);
    }
    return pages;
}

// The lines of a PDF's first page, each word at the column where the fixed-width font put it:
// its distance from the leftmost word over the width of one character.
QStringList pdfColumns(const QString &pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
            QStringLiteral("-") });
    if (!text.waitForFinished(30000) || text.exitCode() != 0) {
        return {};
    }
    struct Word
    {
        double left;
        double top;
        QString text;
    };
    QList<Word> words;
    double left = 1e9;
    double widths = 0;
    qsizetype characters = 0;
    // The pattern itself contains a parenthesis followed by a quote, which would end a plain raw
    // string, hence the delimiter re.
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    const QString all = QString::fromUtf8(text.readAllStandardOutput());
    for (auto it = word.globalMatch(all); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({ m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(4) });
        left = qMin(left, words.last().left);
        // The sums over all words give an average width per character, which suits a fixed-width
        // font and evens out rounding in single words.
        widths += m.captured(3).toDouble() - words.last().left;
        characters += m.captured(4).size();
    }
    QStringList lines;
    double top = -1;
    for (const Word &w : words) {
        // Words whose tops differ by at most 0.5 from the line's first word share its line.
        if (lines.isEmpty() || qAbs(w.top - top) > 0.5) {
            lines.append(QString());
            top = w.top;
        }
        // With b eight character widths to the right of a, column is 8, and "a" is padded to 8
        // places before b is added: seven blanks between them. A page without words skips the loop
        // and so the division.
        const int column = qRound((w.left - left) / (widths / double(characters)));
        lines.last() = lines.last().leftJustified(column) + w.text;
    }
    return lines;
}

void makePdfPrinter(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

} // namespace

class TestPlainPrint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void pages_data();
    void pages();
    void threeLinesAreThreePiecesAndTheRest();
    void selectionIsKept();
    void printerFailuresShowAMessage_data();
    void printerFailuresShowAMessage();
    void noDocumentPrintsNothing();
    void pdfHoldsTheLinesAndPages_data();
    void pdfHoldsTheLinesAndPages();
    void lineBelowThePrintableAreaStartsAPage();
    void linesAreInATrulyFixedPitchFont_data();
    void linesAreInATrulyFixedPitchFont();
    void tabsStopEveryEightColumnsOfTheLine_data();
    void tabsStopEveryEightColumnsOfTheLine();
    void menuAndToolbarPrintOnTheSystemPrinter_data();
    void menuAndToolbarPrintOnTheSystemPrinter();
    void printSetupChoiceIsUsedByTheNextPrint();
    void printSetupCancelChangesNothing();

private:
    // One folder serves all the tests, so each test and row gives its PDF a name of its own; a
    // leftover file would spoil the checks that none was written.
    QTemporaryDir m_dir;
};

void TestPlainPrint::cleanup()
{
    printState().printer.reset();
}

void TestPlainPrint::pages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Pages>("pages");

    const QString crlf = QStringLiteral("\r\n");
    QTest::newRow("three lines, no blank lines between")
        << "a\r\nb\r\nc" << Pages { { "a", "b", "c" } };
    // What follows the last line end is printed too, even when it is empty, so 66 ended lines need
    // a second page with one empty line.
    QTest::newRow("66 lines with line ends: the empty rest on page 2")
        << numberedLines(1, 66).join(crlf) + crlf << Pages { numberedLines(1, 66), { "" } };
    QTest::newRow("67 lines, the last without a line end")
        << numberedLines(1, 67).join(crlf) << Pages { numberedLines(1, 66), { "line 67" } };
    QTest::newRow("140 lines: three pages") << numberedLines(1, 140).join(
        crlf) << Pages { numberedLines(1, 66), numberedLines(67, 132), numberedLines(133, 140) };
    QTest::newRow("empty document: one empty line") << "" << Pages { { "" } };
    QTest::newRow("no line end: one line") << "abc" << Pages { { "abc" } };
    QTest::newRow("empty lines are printed") << "a\r\n\r\n\r\nb" << Pages { { "a", "", "", "b" } };
}

void TestPlainPrint::pages()
{
    QFETCH(QString, text);
    QFETCH(Pages, pages);
    RichTextBox editor;
    editor.setText(text);
    RecordingSurface surface;
    PrintActiveDoc(&editor, surface);
    QCOMPARE(surface.pages, pages);
    QCOMPARE(surface.begins, 1);
    QCOMPARE(surface.ends, 1);
    QCOMPARE(surface.calls.last().endsWith(QLatin1String("|END")), true);
    // With no selection made beforehand the whole text is printed, and it is left selected
    // afterwards.
    QCOMPARE(editor.SelStart(), 0);
    QCOMPARE(editor.SelLength(), editor.textLength());
}

void TestPlainPrint::threeLinesAreThreePiecesAndTheRest()
{
    RecordingSurface surface;
    printPieces(QStringLiteral("a\r\nb\r\nc"), surface);
    // A piece runs through its CR and the LF after it, and what follows the last CR goes out with
    // lineEnd set.
    QCOMPARE(surface.calls, QStringList({ "a\r\n", "b\r\n", "c|END" }));

    RecordingSurface trailing;
    printPieces(QStringLiteral("a\r\nb\r"), trailing);
    QCOMPARE(trailing.calls, QStringList({ "a\r\n", "b\r", "|END" }));

    RecordingSurface noCr;
    printPieces(QStringLiteral("abc"), noCr);
    // Without a CR the first character goes out alone and the rest follows; the surface has to
    // join them again on one line.
    QCOMPARE(noCr.calls, QStringList({ "a", "bc|END" }));

    RecordingSurface empty;
    printPieces(QString(), empty);
    // Empty text still makes two calls, and the second closes the one empty line.
    QCOMPARE(empty.calls, QStringList({ "", "|END" }));

    RecordingSurface full;
    printPieces(numberedLines(1, 66).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), full);
    // 66 pieces, the page break and the empty rest make 68 calls. The break follows the 66th piece
    // at once, although no text is left.
    QCOMPARE(full.calls.size(), 68);
    QCOMPARE(full.calls.at(66), QStringLiteral("NEWPAGE"));
    QCOMPARE(full.calls.at(67), QStringLiteral("|END"));
}

void TestPlainPrint::selectionIsKept()
{
    RichTextBox editor;
    editor.setText(QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    // Offset 5 is the start of "two", after "one" and its CR LF. The 12 characters are "two" and
    // "three" with their line ends (5 + 7), so an empty rest is printed as a third line.
    editor.setSelStart(5);
    editor.setSelLength(12);
    RecordingSurface surface;
    PrintActiveDoc(&editor, surface);
    QCOMPARE(surface.pages, Pages({ { "two", "three", "" } }));
    QCOMPARE(editor.SelStart(), 5);
    QCOMPARE(editor.SelLength(), 12);
}

void TestPlainPrint::printerFailuresShowAMessage_data()
{
    QTest::addColumn<QString>("beginFailure");
    QTest::addColumn<QString>("endFailure");
    QTest::addColumn<int>("lines");
    // A failed begin leaves the page without lines; a failed end comes after both lines were sent.
    QTest::newRow("no printer") << "No printer is installed."
                                << "" << 0;
    QTest::newRow("the system refuses the job") << ""
                                                << "The printer refused the job." << 2;
}

void TestPlainPrint::printerFailuresShowAMessage()
{
    QFETCH(QString, beginFailure);
    QFETCH(QString, endFailure);
    QFETCH(int, lines);
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    RichTextBox editor;
    editor.setText(QStringLiteral("a\r\nb"));
    RecordingSurface surface;
    surface.beginFailure = beginFailure;
    surface.endFailure = endFailure;
    PrintActiveDoc(&editor, surface);
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.messages().at(0).text, beginFailure + endFailure);
    QCOMPARE(dialogs.messages().at(0).icon, MsgIcon::Exclamation);
    QCOMPARE(dialogs.messages().at(0).buttons, MsgButtons::OK);
    QCOMPARE(surface.pages.constFirst().size(), lines);
}

void TestPlainPrint::noDocumentPrintsNothing()
{
    FrameFixture f;
    f.active()->close();
    QVERIFY(f.documents().isEmpty());
    const QString pdf = m_dir.filePath(QStringLiteral("nothing.pdf"));
    // A print job would create this PDF, so its absence shows that none was started.
    makePdfPrinter(systemPrinter(), pdf);
    PrintActiveDoc();
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestPlainPrint::pdfHoldsTheLinesAndPages_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("Letter") << int(QPageSize::Letter);
}

void TestPlainPrint::pdfHoldsTheLinesAndPages()
{
    QFETCH(int, pageSize);
    const QString pdf = m_dir.filePath(QStringLiteral("plain-%1.pdf").arg(pageSize));
    QPrinter printer;
    makePdfPrinter(printer, pdf);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(pageSize)));
    RichTextBox editor;
    editor.setText(numberedLines(1, 67).join(QStringLiteral("\r\n")));
    PrinterSurface surface(printer);
    PrintActiveDoc(&editor, surface);
    QCOMPARE(pdfPages(pdf), Pages({ numberedLines(1, 66), { "line 67" } }));

    // 66 lines fit inside the margins.
    const int height = int(printer.pageRect(QPrinter::DevicePixel).height());
    // Font metrics depend on the device, so the font and its line spacing are taken for the
    // printer, in the same pixels as the height.
    const QFont font = PrinterSurface::lineFont(height, &printer);
    QVERIFY(66 * QFontMetrics(font, &printer).lineSpacing() <= height);
    QVERIFY(QFontInfo(font).fixedPitch());
}

void TestPlainPrint::lineBelowThePrintableAreaStartsAPage()
{
    const QString pdf = m_dir.filePath(QStringLiteral("overflow.pdf"));
    QPrinter printer;
    makePdfPrinter(printer, pdf);
    // As many lines as the chosen font's line spacing lets the page hold, and one more.
    const int height = int(printer.pageRect(QPrinter::DevicePixel).height());
    // The division rounds down, so that many lines stay inside the height and one more does not: a
    // height of 1000 and a spacing of 15 would give 66 lines (990), and a 67th would need 1005.
    const int fit
        = height / QFontMetrics(PrinterSurface::lineFont(height, &printer), &printer).lineSpacing();
    QVERIFY(fit >= 66);
    PrinterSurface surface(printer);
    QString failure;
    QVERIFY(surface.begin(failure));
    for (const QString &line : numberedLines(1, fit + 1)) {
        // No newPage is called here: the surface itself has to start the second page.
        surface.print(line, true);
    }
    QVERIFY(surface.end(failure));
    QCOMPARE(pdfPages(pdf), Pages({ numberedLines(1, fit), numberedLines(fit + 1, fit + 1) }));
}

void TestPlainPrint::linesAreInATrulyFixedPitchFont_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("matched");
    QTest::newRow("fixed pitch: kept") << "Liberation Mono"
                                       << "Liberation Mono";
    QTest::newRow("the fallback itself") << "DejaVu Sans Mono"
                                         << "DejaVu Sans Mono";
    QTest::newRow("proportional: the fallback") << "Liberation Sans"
                                                << "DejaVu Sans Mono";
    // Noto Sans Mono, where installed: a "monospace" that fontconfig does not count as fixed pitch.
    QTest::newRow("monospace of mixed widths: the fallback") << "Noto Sans Mono"
                                                             << "DejaVu Sans Mono";
}

void TestPlainPrint::linesAreInATrulyFixedPitchFont()
{
    QFETCH(QString, asked);
    QFETCH(QString, matched);
    const QFont font = PrinterSurface::fixedPitchFont(QFont(asked));
    // QFontInfo describes the font actually found, not the one asked for, so the rows depend on
    // the installed fonts.
    const QFontInfo info(font);
    QCOMPARE(info.family(), matched);
    QVERIFY(info.fixedPitch());
    const QFontMetricsF metrics(font);
    // Narrow and wide characters must advance as far as M, which tests the widths themselves and
    // not just the font's fixed-pitch mark.
    for (const QChar c : QStringLiteral("il W0.:_")) {
        QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('M')));
    }
}

void TestPlainPrint::tabsStopEveryEightColumnsOfTheLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // The pieces split lines: "a" and "\tb" reach the surface apart.
    QTest::newRow("tab after one character") << "a\tb" << QStringList { "a       b" };
    // Eight characters end exactly at a tab stop, so the tab goes on to the next one, column 16:
    // eight blanks.
    QTest::newRow("tab at column 8") << "abcdefgh\tb" << QStringList { "abcdefgh        b" };
    // The CR starts the columns over: a is in column 0, b moves to 8 and c to 16.
    QTest::newRow("tabs after a lone CR")
        << "x\ra\tb\tc" << QStringList { "x", "a       b       c" };
}

void TestPlainPrint::tabsStopEveryEightColumnsOfTheLine()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const QString pdf = m_dir.filePath(QStringLiteral("tabs-%1.pdf").arg(QTest::currentDataTag()));
    QPrinter printer;
    makePdfPrinter(printer, pdf);
    PrinterSurface surface(printer);
    QString failure;
    QVERIFY(surface.begin(failure));
    printPieces(text, surface);
    QVERIFY(surface.end(failure));
    QCOMPARE(pdfColumns(pdf), lines);
}

void TestPlainPrint::menuAndToolbarPrintOnTheSystemPrinter_data()
{
    QTest::addColumn<bool>("toolbar");
    QTest::newRow("File > Print") << false;
    QTest::newRow("toolbar Print") << true;
}

void TestPlainPrint::menuAndToolbarPrintOnTheSystemPrinter()
{
    QFETCH(bool, toolbar);
    FrameFixture f;
    f.active()->Text1->setText(QStringLiteral("first line\r\nsecond line"));
    const QString pdf = m_dir.filePath(QStringLiteral("system-%1.pdf").arg(toolbar));
    // Has to be set before the command, which prints at once without asking; the path sends the
    // job to a file.
    makePdfPrinter(systemPrinter(), pdf);
    if (toolbar) {
        f.frame()->SSCommand6->click();
    } else {
        FrameFixture::choose(f.active(), "PrintText");
    }
    QCOMPARE(pdfPages(pdf), Pages({ { "first line", "second line" } }));
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestPlainPrint::printSetupChoiceIsUsedByTheNextPrint()
{
    // The printer box is shown only while a printer is installed.
    PrivateCupsd cupsd;
    QString failure;
    // The server has to be running before the command opens the printer box, and it lives until
    // the test ends.
    QVERIFY2(cupsd.start(failure), qPrintable(failure));
    FrameFixture f;
    f.active()->Text1->setText(QStringLiteral("chosen"));
    makePdfPrinter(systemPrinter(), m_dir.filePath(QStringLiteral("before.pdf")));
    const QString chosen = m_dir.filePath(QStringLiteral("chosen.pdf"));
    // The answer changes the output file of the printer it is handed, and the next print must use
    // that change. The lambda refers to chosen, which has to live until the box is answered.
    f.dialogs.answerPrinter([&](QPrinter &printer) { printer.setOutputFileName(chosen); });
    FrameFixture::choose(f.active(), "PrintSetup");
    QCOMPARE(f.dialogs.askedOf(ScriptedDialogs::Kind::Printer).size(), 1);
    QVERIFY(f.frame()->CMDialog1.CancelError);
    FrameFixture::choose(f.active(), "PrintText");
    QCOMPARE(pdfPages(chosen), Pages({ { "chosen" } }));
    // No file at the earlier path shows that the job went only to the chosen one.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("before.pdf"))));
}

void TestPlainPrint::printSetupCancelChangesNothing()
{
    // The printer box is shown only while a printer is installed.
    PrivateCupsd cupsd;
    QString failure;
    QVERIFY2(cupsd.start(failure), qPrintable(failure));
    FrameFixture f;
    f.active()->Text1->setText(QStringLiteral("kept"));
    const QString pdf = m_dir.filePath(QStringLiteral("kept.pdf"));
    makePdfPrinter(systemPrinter(), pdf);
    f.dialogs.cancelPrinter();
    FrameFixture::choose(f.active(), "PrintSetup");
    // Cancelling is not a failure, so no message appears, and the next print still goes to the
    // earlier output file.
    QCOMPARE(f.dialogs.messages().size(), 0);
    FrameFixture::choose(f.active(), "PrintText");
    QCOMPARE(pdfPages(pdf), Pages({ { "kept" } }));
}

QTEST_MAIN(TestPlainPrint)
#include "tst_PlainPrint.moc"
