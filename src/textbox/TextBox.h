#pragma once

#include <QPlainTextEdit>

// A several-line text box of a dialog that keeps every character as typed or pasted: no-break
// spaces, line and paragraph separators and every other character read back as they went in; only
// the box's own line breaks (Enter, or a pasted CR LF, CR or LF) read as CR LF.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // The whole text, line breaks as CR LF.
    QString text() const;

protected:
    // Pasted, dropped and typed text goes in with the characters Qt's document would take as its
    // own.
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void insertText(const QString &text);
    void leaveStandInFormat();
};
