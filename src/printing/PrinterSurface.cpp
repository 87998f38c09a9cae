/*
 * Lays out plain text on a printer page by painting it line by line. begin starts the painter and
 * takes the page height and font metrics from the printer, so it must succeed before anything is
 * printed. print cuts its text at line ends and expands tabs; the pieces are drawn at a shared
 * place (x, column and y) that moves on with each piece and line and goes back to the top left on
 * a new page. end closes the painter.
 */
#include "PrinterSurface.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The font matched for the request is fixed pitch, and its letters, digits, marks and blank are
// drawn one width apart.
bool isFixedPitch(const QFont &font)
{
    if (!QFontInfo(font).fixedPitch()) {
        return false;
    }
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('M'));
    for (const QChar c : QStringLiteral("iW0.: _")) {
        // An exact comparison: one character of another width rejects the font, because tab stops
        // are counted in characters.
        if (metrics.horizontalAdvance(c) != width) {
            return false;
        }
    }
    return true;
}

} // namespace

QString noPrinterInstalled()
{
    return QStringLiteral("No printer is installed.");
}

PrinterSurface::PrinterSurface(QPrinter &printer)
    : m_printer(printer)
{
}

QFont PrinterSurface::fixedPitchFont(const QFont &asked)
{
    QFont font = asked;
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (isFixedPitch(font)) {
        return font;
    }
    // Replaces only the family, so the size and style of the asked font carry over.
    font.setFamilies({ QStringLiteral("DejaVu Sans Mono") });
    return font;
}

QFont PrinterSurface::lineFont(int pageHeight, QPaintDevice *device)
{
    QFont font = fixedPitchFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Rounded down: a page height of 6650 gives 100, so 66 lines take at most 6600. The loop then
    // tries pixel sizes from 100 downwards until the line spacing is 100 or less.
    const int lineHeight = qMax(1, pageHeight / LinesPerPage);
    for (int size = lineHeight; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font, device).lineSpacing() <= lineHeight) {
            break;
        }
    }
    return font;
}

bool PrinterSurface::begin(QString &failure)
{
    if (m_printer.outputFormat() == QPrinter::NativeFormat && !m_printer.isValid()) {
        failure = noPrinterInstalled();
        return false;
    }
    // QPrinter starts in PDF format when the system has no default printer, so a missing printer
    // can show up here as PDF output without a file name.
    if (m_printer.outputFormat() == QPrinter::PdfFormat && m_printer.outputFileName().isEmpty()) {
        failure = QPrinterInfo::availablePrinters().isEmpty()
            ? noPrinterInstalled()
            : QStringLiteral("No printer or output file is chosen.");
        return false;
    }
    if (!m_painter.begin(&m_printer)) {
        failure
            = QStringLiteral("The printer \"%1\" could not start the job.")
                  .arg(m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName()
                                                                       : m_printer.printerName());
        return false;
    }
    m_pageHeight = int(m_printer.pageRect(QPrinter::DevicePixel).height());
    // Measured against the printer, so that line height, ascent and widths are in the same device
    // pixels as the page height.
    const QFont font = lineFont(m_pageHeight, &m_printer);
    m_painter.setFont(font);
    const QFontMetrics metrics(font, &m_printer);
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    m_metrics = QFontMetricsF(font, &m_printer);
    m_x = 0;
    m_column = 0;
    m_y = 0;
    return true;
}

void PrinterSurface::drawSegment(const QString &segment)
{
    if (segment.isEmpty()) {
        return;
    }
    breakPageIfFull();
    // drawText takes the baseline, so the ascent is added to the top of the line.
    m_painter.drawText(QPointF(m_x, m_y + m_ascent), segment);
    m_x += m_metrics.horizontalAdvance(segment);
    m_column += int(segment.size());
}

void PrinterSurface::endLine()
{
    // A blank line takes up room as well, so it too can start a new page.
    breakPageIfFull();
    m_x = 0;
    m_column = 0;
    m_y += m_lineHeight;
}

void PrinterSurface::breakPageIfFull()
{
    // Tested only at x 0, so a line already begun stays on its page. With a page height of 6650
    // and lines of 100, a line at 6500 fits, while one at 6600 would end at 6700 and moves to a
    // new page.
    if (m_x == 0 && m_y + m_lineHeight > m_pageHeight) {
        newPage();
    }
}

void PrinterSurface::print(const QString &text, bool lineEnd)
{
    QString segment;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            drawSegment(segment);
            segment.clear();
            endLine();
            if (c == QLatin1Char('\r') && i + 1 < text.size()
                && text.at(i + 1) == QLatin1Char('\n')) {
                ++i;
            }
        } else if (c == QLatin1Char('\t')) {
            // Fills up to the next multiple of 8, counting the text not yet drawn: column 3 plus 2
            // pending characters gives 3 blanks, and column 8 gives a full 8.
            segment += QString(8 - (m_column + int(segment.size())) % 8, QLatin1Char(' '));
        } else {
            segment += c;
        }
    }
    // Text after the last line end leaves the line open unless lineEnd is set, so the next call
    // continues at m_x.
    drawSegment(segment);
    if (lineEnd) {
        endLine();
    }
}

void PrinterSurface::newPage()
{
    m_printer.newPage();
    m_x = 0;
    m_column = 0;
    m_y = 0;
}

bool PrinterSurface::end(QString &failure)
{
    if (!m_painter.end()) {
        failure = QStringLiteral("The printer refused the job.");
        return false;
    }
    return true;
}
