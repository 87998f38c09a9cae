#pragma once

#include <QPlainTextEdit>

// A plain-text box that takes a paste of nothing as nothing. X11 hands over a clipboard or
// selection that holds no format at all while no program owns it (a middle click, Shift+Insert),
// and Qt 6.4.2's text control crashes inserting such data.
class PlainTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData *source) override;
};
