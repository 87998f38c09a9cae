#pragma once

#include "PrintSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

class QPrinter;

// What plain printing and Print Setup say when the system has no printer at all.
QString noPrinterInstalled();

// Plain printing on a QPrinter (the system's printer, or a PDF file): each line in a fixed-width
// font sized so that 66 lines fit the page inside the printer's margins. A line that would still
// fall below the printable area starts a new page first, so no line is cut off.
class PrinterSurface : public PrintSurface
{
public:
    explicit PrinterSurface(QPrinter &printer);

    bool begin(QString &failure) override;
    void print(const QString &text, bool lineEnd) override;
    void newPage() override;
    bool end(QString &failure) override;

    // The font that fits 66 lines into a page height of pageHeight device pixels.
    static QFont lineFont(int pageHeight, QPaintDevice *device);
    // asked when it is truly fixed pitch, else DejaVu Sans Mono (which the set-up installs): a
    // "monospace" that fontconfig resolves to a font with glyphs of other widths would move the
    // columns and tab stops.
    static QFont fixedPitchFont(const QFont &asked);

private:
    void drawSegment(const QString &segment);
    void endLine();
    // At the start of a line that would fall below the printable area, a new page first.
    void breakPageIfFull();

    QPrinter &m_printer;
    QPainter m_painter;
    int m_pageHeight = 0;
    int m_lineHeight = 0;
    int m_ascent = 0;
    QFontMetricsF m_metrics { QFont() };
    qreal m_x = 0;
    // Characters drawn on the line so far: tab stops count from the line's start, not the piece's.
    int m_column = 0;
    int m_y = 0;
};
