#pragma once

#include <QObject>

class QPlainTextEdit;

// Horizontal scrolling of an editor in steps of a third of its width, as the old edit control did:
// a key typed at the right edge scrolls the text a step to the left at once, instead of one
// character at every key. The editor's document uses an EditorLayout, which counts the width in
// steps of the same size.
class EdgeScrolling : public QObject
{
    Q_OBJECT

public:
    explicit EdgeScrolling(QPlainTextEdit *editor);

    // The step: a third of the width the text is shown in, at least one pixel.
    int step() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void beforeTypedText(const QString &text);

    QPlainTextEdit *m_editor;
};
