#pragma once

#include <QString>

// The document a scan walks, as the scan reads and moves it. Positions count the characters of the
// whole text from 0, every line end as CR LF.
class ScanDocument
{
public:
    virtual ~ScanDocument() = default;

    // Looks the document up again, after anything that let the message loop run; false when none
    // is open, and then none of the others is called until a later look-up finds one.
    virtual bool reacquire() = 0;

    virtual const QString &text() = 0;
    virtual int selStart() const = 0;
    // The caret to `position`, nothing selected.
    virtual void setSelStart(int position) = 0;
    virtual void select(int start, int length) = 0;
    virtual QString selText() const = 0;
    // Replaces the selection, which changes the document.
    virtual void setSelText(const QString &text) = 0;
};
