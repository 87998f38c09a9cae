/*
 * Checks the functions that build HTML text from plain values: the signed font size, the font,
 * image and link elements, and the page for a new document. Each has a data table whose rows hold
 * the arguments and the exact string expected, and a test that makes one call and one comparison.
 * The rows fix two habits of the builders: typed text goes in without escaping or trimming, and
 * line ends are CR LF. No window or application object is needed.
 */
#include "html/HtmlElements.h"

#include <QTest>

// QTest::addColumn and QFETCH carry values through QVariant, so the enum has to be a known
// metatype before the first column of that type.
Q_DECLARE_METATYPE(ImageAlign)

class TestHtmlElements : public QObject
{
    Q_OBJECT

private slots:
    void sizeText_data();
    void sizeText();
    void fontElement_data();
    void fontElement();
    void imageElement_data();
    void imageElement();
    void linkElement_data();
    void linkElement();
    void skeleton_data();
    void skeleton();
    void skeletonHasTenLines();
};

void TestHtmlElements::sizeText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("-7") << -7 << "-7";
    QTest::newRow("-1") << -1 << "-1";
    // The blank stands where the other rows have a sign, so the text is two characters long in all
    // five rows.
    QTest::newRow("0 has a leading blank") << 0 << " 0";
    QTest::newRow("1, the design value") << 1 << "+1";
    QTest::newRow("7") << 7 << "+7";
}

void TestHtmlElements::sizeText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(fontSizeText(value), text);
}

void TestHtmlElements::fontElement_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("element");

    // An empty text still gives a complete element with nothing between the tags.
    QTest::newRow("design contents")
        << "+1"
        << "000000"
        << "" << false << false << R"(<FONT SIZE="+1" COLOR="#000000"></FONT>)";
    QTest::newRow("bold") << "+1"
                          << "FF0000"
                          << "Hi" << true << false
                          << R"(<B><FONT SIZE="+1" COLOR="#FF0000">Hi</FONT></B>)";
    QTest::newRow("italic") << "+1"
                            << "FF0000"
                            << "Hi" << false << true
                            << R"(<I><FONT SIZE="+1" COLOR="#FF0000">Hi</FONT></I>)";
    // The order of nesting matters: bold wraps the FONT element first and italic wraps that
    // result, so <I> opens first and </I> closes last.
    QTest::newRow("both: italic outermost")
        << "+1"
        << "FF0000"
        << "Hello" << true << true
        << R"(<I><B><FONT SIZE="+1" COLOR="#FF0000">Hello</FONT></B></I>)";
    // This is the text sizeText expects for 0. The blank must survive inside the quotes, as
    // trimming it would give SIZE="0".
    QTest::newRow("size 0 keeps its blank")
        << " 0"
        << "000000"
        << "x" << false << false << R"(<FONT SIZE=" 0" COLOR="#000000">x</FONT>)";
    QTest::newRow("size -7") << "-7"
                             << "000000"
                             << "x" << false << false
                             << R"(<FONT SIZE="-7" COLOR="#000000">x</FONT>)";
    QTest::newRow("size +7") << "+7"
                             << "000000"
                             << "x" << false << false
                             << R"(<FONT SIZE="+7" COLOR="#000000">x</FONT>)";
    // Empty fields do not drop their attributes: SIZE stays with empty quotes, and COLOR keeps the
    // # that the builder puts in front.
    QTest::newRow("empty size and colour")
        << ""
        << ""
        << "x" << false << false << R"(<FONT SIZE="" COLOR="#">x</FONT>)";
    // The builder adds its # without looking at the value, so a # typed by the user gives two.
    QTest::newRow("# typed into the colour box")
        << "+1"
        << "#00FF00"
        << "x" << false << false << R"(<FONT SIZE="+1" COLOR="##00FF00">x</FONT>)";
    // The expected string uses escapes because a raw literal would take \r\n as four plain
    // characters. The trailing blank before </FONT> is part of the check.
    QTest::newRow("lines, quotes and brackets as typed")
        << "+1"
        << "000000"
        << "a\r\n\"<b>\" & c " << false << false
        << "<FONT SIZE=\"+1\" COLOR=\"#000000\">a\r\n\"<b>\" & c </FONT>";
}

void TestHtmlElements::fontElement()
{
    QFETCH(QString, size);
    QFETCH(QString, colour);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, element);
    // The leading :: is required: inside the class the plain name means the test slot, which takes
    // no arguments. The image and link tests need it for the same reason.
    QCOMPARE(::fontElement(size, colour, text, bold, italic), element);
}

void TestHtmlElements::imageElement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ImageAlign>("align");
    QTest::addColumn<QString>("element");

    QTest::newRow("None") << "pond.gif" << ImageAlign::None << R"(<IMG SRC="pond.gif">)";
    QTest::newRow("Left") << "pond.gif" << ImageAlign::Left
                          << R"(<IMG SRC="pond.gif" ALIGN="LEFT">)";
    // Centring is done with a CENTER element around the image, while Left and Right use the ALIGN
    // attribute. A change to one must not add the other.
    QTest::newRow("Center: wrapped, no ALIGN")
        << "pond.gif" << ImageAlign::Center << R"(<CENTER><IMG SRC="pond.gif"></CENTER>)";
    QTest::newRow("Right") << "pond.gif" << ImageAlign::Right
                           << R"(<IMG SRC="pond.gif" ALIGN="RIGHT">)";
    QTest::newRow("empty name") << "" << ImageAlign::None << R"(<IMG SRC="">)";
    QTest::newRow("blanks kept") << " a b " << ImageAlign::Left
                                 << R"(<IMG SRC=" a b " ALIGN="LEFT">)";
}

void TestHtmlElements::imageElement()
{
    QFETCH(QString, name);
    QFETCH(ImageAlign, align);
    QFETCH(QString, element);
    QCOMPARE(::imageElement(name, align), element);
}

void TestHtmlElements::linkElement_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("element");

    QTest::newRow("both fields") << "page2.html"
                                 << "Next page"
                                 << R"(<A HREF="page2.html">Next page</A>)";
    QTest::newRow("both empty") << ""
                                << ""
                                << R"(<A HREF=""></A>)";
    // A quote in the location and tags in the title pass through unchanged, so the HREF value
    // reads a"b between its own quotes.
    QTest::newRow("as typed") << "a\"b"
                              << "<i>x</i>"
                              << R"(<A HREF="a"b"><i>x</i></A>)";
}

void TestHtmlElements::linkElement()
{
    QFETCH(QString, location);
    QFETCH(QString, title);
    QFETCH(QString, element);
    QCOMPARE(::linkElement(location, title), element);
}

void TestHtmlElements::skeleton_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QByteArray>("page");

    // This end of the page is the same in all four rows, as none of the five arguments reaches it.
    // It finishes at </HTML> with no line end after it.
    const QByteArray tail = "<PRE>\r\n\r\nYour text goes here\r\nYour text goes here\r\n\r\n"
                            "</PRE>\r\n</HTML>";
    // With an empty image name the BACKGROUND attribute is left out altogether, not written with
    // empty quotes.
    QTest::newRow("texts at load")
        << ""
        << "000000"
        << "FFFFFF"
        << "0000FF"
        << ""
        << QByteArray("<HTML>\r\n<HEAD><TITLE></TITLE></HEAD>\r\n"
                      "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\">\r\n")
            + tail;
    QTest::newRow("edited set with an image")
        << "My Page"
        << "FF0000"
        << "FFFFCC"
        << "009999"
        << "back.gif"
        << QByteArray("<HTML>\r\n<HEAD><TITLE>My Page</TITLE></HEAD>\r\n"
                      "<BODY TEXT=\"#FF0000\" BGCOLOR=\"#FFFFCC\" LINK=\"#009999\" "
                      "BACKGROUND=\"back.gif\">\r\n")
            + tail;
    // Only a truly empty name drops BACKGROUND; two blanks count as a name and are written as they
    // stand.
    QTest::newRow("blanks-only image is not empty")
        << "T"
        << "000000"
        << "FFFFFF"
        << "0000FF"
        << "  "
        << QByteArray("<HTML>\r\n<HEAD><TITLE>T</TITLE></HEAD>\r\n"
                      "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" "
                      "BACKGROUND=\"  \">\r\n")
            + tail;
    // The colours follow the same rule as in the font element: an empty one leaves a bare #, and a
    // typed # is doubled.
    QTest::newRow("emptied colour and typed #")
        << "<b>&"
        << ""
        << "#FFFFFF"
        << "0000FF"
        << ""
        << QByteArray("<HTML>\r\n<HEAD><TITLE><b>&</TITLE></HEAD>\r\n"
                      "<BODY TEXT=\"#\" BGCOLOR=\"##FFFFFF\" LINK=\"#0000FF\">\r\n")
            + tail;
}

void TestHtmlElements::skeleton()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, back);
    QFETCH(QString, link);
    QFETCH(QString, image);
    QFETCH(QByteArray, page);
    // Comparing bytes makes a lone LF in place of CR LF fail the row.
    QCOMPARE(pageSkeleton(title, text, back, link, image).toUtf8(), page);
}

// Splitting at CR LF gives indices 0 to 9: three opening lines, <PRE>, a blank line, two text
// lines, a blank line, </PRE> and </HTML>. A line end after </HTML> would make an eleventh, empty
// piece.
void TestHtmlElements::skeletonHasTenLines()
{
    const QStringList lines = pageSkeleton(QStringLiteral("T"), QStringLiteral("1"),
        QStringLiteral("2"), QStringLiteral("3"), QString())
                                  .split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.at(4), QString());
    QCOMPARE(lines.at(5), QStringLiteral("Your text goes here"));
    QCOMPARE(lines.at(7), QString());
    QCOMPARE(lines.at(9), QStringLiteral("</HTML>"));
    // The page opens BODY but is expected not to close it, so adding the closing tag would change
    // the agreed output.
    QVERIFY(!pageSkeleton(QString(), QString(), QString(), QString(), QString())
                 .contains(QLatin1String("</BODY>")));
}

QTEST_APPLESS_MAIN(TestHtmlElements)
#include "tst_HtmlElements.moc"
