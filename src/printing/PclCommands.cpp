/*
 * Composes the booklet's printer commands and page headers as bytes. The PclWriter operations all
 * send through write(), which yields before handing the bytes to the channel, so a job can stop
 * between two commands of one operation.
 */
#include "PclCommands.h"

#include "PrintErrors.h"
#include "PrinterChannel.h"

#include "editor/rules/DocumentEncoding.h"
#include "platform/UpperCase.h"

namespace {
constexpr int HeaderColumns = 80;
const QByteArray Esc("\x1b");

// Writes text into the line from a column counted from 1.
void put(QByteArray &line, int column, const QByteArray &text)
{
    line.replace(column - 1, text.size(), text);
}
} // namespace

// Built from Esc, so it must stay below it: initialisation follows the order in the file.
const QByteArray PclReset = Esc + "E";

QByteArray pageHeader(const HeaderSettings &settings, int page, const QDate &date)
{
    QByteArray line(HeaderColumns, ' ');
    QByteArray title = toAnsiCodePage(ansiUpper(settings.title));
    if (title.size() >= HeaderColumns) {
        put(line, 1, title.left(HeaderColumns - 1));
    } else if (!title.isEmpty()) {
        // A title of 10 bytes starts at column 35. The page item and date are put in afterwards
        // and overwrite a long title where they meet it.
        put(line, 40 - int(title.size()) / 2, title);
    }
    const bool odd = page % 2 != 0;
    if (settings.printPageNumber) {
        const QByteArray item = "Page " + QByteArray::number(page);
        put(line, odd ? HeaderColumns - int(item.size()) : 1, item);
    }
    if (settings.printDate) {
        put(line, odd ? 1 : 70, date.toString(QStringLiteral("MM-dd-yyyy")).toLatin1());
    }
    return line + "\r\n\r\n";
}

PclWriter::PclWriter(PrinterChannel &channel, std::function<HeaderSettings()> header)
    : m_channel(channel)
    , m_header(std::move(header))
{
}

void PclWriter::write(const QByteArray &bytes)
{
    jobYield();
    m_channel.write(bytes);
}

void PclWriter::InitBookletPrinter()
{
    // Starting with a reset lets a retry begin from a known state after a partial setup.
    write(PclReset);
    write(Esc + "&l1o5.45C");
    write(Esc + "(s0p16.66H");
    write(Esc + "&l0L");
    write(Esc + "&l2E");
    BeginPCLMacro("1");
    write(Esc + "9");
    write(Esc + "&a0l80M");
    EndPCLMacro("1");
    BeginPCLMacro("2");
    // Old margins are cleared first, because a left margin of 95 lies beyond macro 1's right
    // margin of 80.
    write(Esc + "9");
    write(Esc + "&a95l175M");
    EndPCLMacro("2");
}

void PclWriter::BeginPCLMacro(const QByteArray &id)
{
    write(Esc + "&f" + id + "Y");
    // From here until EndPCLMacro() the commands are recorded instead of taking effect.
    write(Esc + "&f0X");
}

void PclWriter::EndPCLMacro(const QByteArray &id)
{
    write(Esc + "&f" + id + "y1X");
    write(Esc + "&f" + id + "y9X");
}

void PclWriter::RunPCLMacro(const QByteArray &id)
{
    write(Esc + "&f" + id + "y2X");
}

void PclWriter::MovePCLCursor(qint16 column, qint16 row)
{
    // Column 95, row 0 gives ESC "&a0r95C"; the lower-case r keeps the sequence open for the
    // column.
    write(Esc + "&a" + QByteArray::number(row) + "r" + QByteArray::number(column) + "C");
}

void PclWriter::PrintPageHeader(qint16 page)
{
    write(pageHeader(m_header(), page, QDate::currentDate()));
}
