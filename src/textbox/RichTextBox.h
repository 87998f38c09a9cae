#pragma once

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <memory>

class EdgeScrolling;
class JoinIndex;
struct PieceEdit;
class SteadyCaret;

// The document editor: a QPlainTextEdit that speaks in the program's positions, where every line
// end is CR LF and counts as two characters although Qt keeps one break. A selection may start or
// end between the CR and the LF of a line end; it is kept exactly as set and drawn as near as Qt
// can. Text put in by any route has its line ends (CR LF, lone CR, lone LF) made CR LF. The
// characters Qt's document keeps for itself (U+2029, U+FDD0, U+FDD1) go in and out unchanged, also
// through Qt's own routes: its key bindings for cut, copy and paste, the selection clipboard, drag
// and drop, typing and input methods.
class RichTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit RichTextBox(QWidget *parent = nullptr);
    ~RichTextBox() override;

    // The whole text, line ends as CR LF.
    QString Text() const;
    void setText(const QString &text);
    // Length of Text() without building it.
    int textLength() const;

    // The selected characters ("" when nothing is selected). Writing replaces the selection (or
    // inserts at the caret) and leaves the caret right after the new text, nothing selected.
    QString SelText() const;
    void setSelText(const QString &text);
    // First selected position, or the caret. Writing moves the caret there, nothing selected.
    int SelStart() const;
    void setSelStart(int start);
    // Number of selected characters. Writing selects that many from SelStart.
    int SelLength() const;
    void setSelLength(int length);

    // The font as the program names it; "System" is kept as the name although Linux shows Qt's
    // fallback for it.
    QString fontName() const;
    void setFontName(const QString &name);
    double fontSize() const;
    void setFontSize(double points);
    bool fontBold() const;
    void setFontBold(bool bold);
    bool fontItalic() const;
    void setFontItalic(bool italic);

    // Qt's text with every line end as one '\n'.
    static QString toQtText(const QString &text);

signals:
    // Every change of the text, by the user or through the operations above.
    void Change();
    // A mouse button pressed over the text; button 1 left, 2 right, 4 middle.
    void MouseDown(int button, Qt::KeyboardModifiers shift, QPoint globalPos);
    void GotFocus();

protected:
    // Qt's own routes carry the program's text as SelText and setSelText do; Qt's conversion would
    // make no-break spaces blanks, line ends single breaks and the reserved characters stand-ins
    // or line ends.
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    // The mouse and drops find their place in a line held in pieces as in the whole line.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Paints as QPlainTextEdit does, but a long line only within the area to paint.
    void paintEvent(QPaintEvent *event) override;

private:
    struct QtPlace
    {
        int position; // Qt position
        bool afterCr; // the program position stands between the CR and the LF after `position`
    };

    QtPlace toQt(int programPos) const;
    int toProgram(int qtPos) const;
    // Program text of the Qt range [from, to), line ends as CR LF, joins left out.
    QString programText(int from, int to) const;
    // The same of `qtText`, the document's text from Qt position `from`.
    QString programText(const QString &qtText, int from) const;
    const JoinIndex &joins() const;
    // Program position of the block's first character.
    int programStart(const QTextBlock &block) const;
    void selectProgramRange(int start, int length);
    // True when the document holds pieces and may be edited.
    bool editsPieces() const;
    // Does `edit` in place of Qt's own handling of a key; false when Qt's is right.
    bool editPieces(const PieceEdit &edit);
    // A drag of a selection across joins let go in this box.
    void moveSelectionTo(QDropEvent *event);
    void leaveStandInFormat();
    // Shows the piece `block` of its line, if it is one, and finds Qt's top block again among the
    // shown ones; true when what is shown changed.
    bool showPieceOf(const QTextBlock &block);
    void showPieceOfCaret();
    // Sets Qt's cursor as its own key moves do.
    void putCaret(const QTextCursor &cursor);
    // Shows the piece under a point of the viewport.
    void showPieceUnder(const QPointF &point);
    // A triple click in a piece selects its whole line, as Qt selects a line held whole; false
    // when the caret is in no piece.
    bool selectWholeLineOfPiece();
    // A caret move in a line held in pieces, done here; false where Qt's own move is right.
    bool moveInPieces(QKeyEvent *event);
    // Moves the cursor `count` lines on at its column, as far as there are lines; returns how many.
    int moveByLines(QTextCursor &cursor, bool down, int count, QTextCursor::MoveMode mode);
    // The lines the editor shows whole.
    int linesOnPage() const;
    template<typename FontEdit> void changeFont(FontEdit edit);
    // Draws the line whose shown block is `shown`, every piece of it, at `offset`.
    void drawLine(QPainter *painter, const QTextBlock &shown, const QPointF &offset,
        const QRect &clip, const QAbstractTextDocumentLayout::PaintContext &context);
    void drawPiece(QPainter *painter, const QTextBlock &block, const QPointF &offset,
        const QRect &clip, const QAbstractTextDocumentLayout::PaintContext &context,
        bool endsTheLine);

    // The program selection as last set, kept while Qt's cursor still stands where it was put, so a
    // selection that starts or ends between CR and LF reads back exactly.
    int m_selStart = 0;
    int m_selLength = 0;
    int m_cursorAnchor = -1;
    int m_cursorPosition = -1;
    int m_revision = -1;
    // Since the last double click, which a press soon after makes a triple one.
    QElapsedTimer m_sinceDoubleClick;
    QPointF m_doubleClickPoint;
    // Set by a drop onto this box, so a drag that ends here isn't taken for a move elsewhere.
    bool m_droppedHere = false;

    // Event filters on this editor and its viewport. They go before the base classes' destructors:
    // ~QWidget still sends events, when this is no longer a QPlainTextEdit to ask anything.
    std::unique_ptr<EdgeScrolling> m_edgeScrolling;
    std::unique_ptr<SteadyCaret> m_steadyCaret;
};
