#pragma once

#include <QString>

// Lines on a page of plain printing: pieces between new pages, and the line height on paper.
constexpr int LinesPerPage = 66;

// The system printer as plain printing sees it: text at the current place, new page, end.
class PrintSurface
{
public:
    virtual ~PrintSurface() = default;

    // Starts the job; false, with the system's description of the failure, when it can't.
    virtual bool begin(QString &failure) = 0;
    // Text at the current place; a CR (with the LF after it) or a LF in it ends the line. lineEnd
    // ends the line after the text.
    virtual void print(const QString &text, bool lineEnd) = 0;
    virtual void newPage() = 0;
    // Ends the job; false with a description when the system refused it.
    virtual bool end(QString &failure) = 0;
};
