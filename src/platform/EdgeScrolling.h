#pragma once

#include <QObject>
#include <QPlainTextDocumentLayout>

class QPlainTextEdit;

// The plain text layout, with the document's width counted in steps: the scroll bars' range then
// stays put while a line grows within a step. A changed range repaints the whole editor with both
// scroll bars, which cost more than the typed key itself.
class SteppedWidthLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit SteppedWidthLayout(QTextDocument *document);

    void setWidthStep(int step) { m_step = qMax(1, step); }
    int widthStep() const { return m_step; }
    QSizeF documentSize() const override;

    // The width counted for text `needed` pixels wide: rounded up to whole steps, with one step to
    // spare so a step to the right always fits.
    static int steppedWidth(int needed, int step);

private:
    int m_step = 1;
};

// Horizontal scrolling of an editor in steps of a third of its width, as the old edit control did:
// a key typed at the right edge scrolls the text a step to the left at once, instead of one
// character at every key. The editor's document must use a SteppedWidthLayout.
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
