#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>

class PrinterChannel;

// What a page header shows; read afresh for every header.
struct HeaderSettings
{
    QString title;
    bool printDate = false;
    bool printPageNumber = false;
};

// One header line of exactly 80 columns and CR LF, then CR LF alone: the title upper-cased and
// centred, the page item ("Page N") at the outer edge and the date (mm-dd-yyyy) by the fold. A
// title of 80 characters or more keeps its first 79 from column 1.
QByteArray pageHeader(const HeaderSettings &settings, int page, const QDate &date);

// The PCL 5 operations of the booklet printer, each write preceded by a yield.
class PclWriter
{
public:
    PclWriter(PrinterChannel &channel, std::function<HeaderSettings()> header);

    // Resets the printer, sets up booklet pages and defines the margin macros 1 and 2.
    void InitBookletPrinter();
    void BeginPCLMacro(const QByteArray &id);
    void EndPCLMacro(const QByteArray &id);
    void RunPCLMacro(const QByteArray &id);
    // Row first in the command, although the column is the first argument.
    void MovePCLCursor(qint16 column, qint16 row);
    void PrintPageHeader(qint16 page);
    void write(const QByteArray &bytes);

private:
    PrinterChannel &m_channel;
    std::function<HeaderSettings()> m_header;
};

// ESC "E": the printer reset.
extern const QByteArray PclReset;
