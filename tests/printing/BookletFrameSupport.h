#pragma once

#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "printing/BookPrint.h"
#include "printing/PrintState.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtTest>

// The loaded Print Booklet dialog, or nullptr.
inline BookPrint *dialog()
{
    BookPrint *loaded = printState().dialog;
    return loaded && !loaded->unloaded() ? loaded : nullptr;
}

// The header line of the first half in the stream that the cursor move places.
inline QByteArray headerOfPage(const QByteArray &stream, const QByteArray &cursor)
{
    const qsizetype at = stream.indexOf(cursor);
    return at < 0 ? QByteArray() : stream.mid(at + cursor.size(), 80);
}

// Puts the printing state back as a fresh program has it.
inline void resetPrintState()
{
    PrintState &state = printState();
    delete state.dialog.data();
    state.BookletPath.clear();
    state.openChannel = {};
    state.jobRunning = false;
}

// The active document of f holds text and was given to Print Booklet, saved as path.
inline void openBookletDialog(FrameFixture &f, const QString &text, const QString &path)
{
    f.active()->Text1->setText(text);
    f.dialogs.answerSave(path);
    FrameFixture::choose(f.active(), "PrintBooklet");
    QVERIFY(dialog());
}
