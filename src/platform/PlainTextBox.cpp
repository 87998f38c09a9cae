/*
 * Drops null or format-less data and passes the rest to QPlainTextEdit.
 */
#include "PlainTextBox.h"

#include <QMimeData>

void PlainTextBox::insertFromMimeData(const QMimeData *source)
{
    if (source && !source->formats().isEmpty()) {
        QPlainTextEdit::insertFromMimeData(source);
    }
}
