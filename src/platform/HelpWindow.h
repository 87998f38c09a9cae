#pragma once

#include <QTextBrowser>
#include <QWidget>

class QPushButton;
class QScrollBar;

// The help window: the help file is HTML with one topic per anchor named by its keyword. A missing
// file or keyword shows a short note in the window instead; showing help never fails. Contents,
// Back and Forward buttons above the text move through the topics, as the old help viewer's did.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the topic of keyword in helpFile, or the note that says what is missing.
    void showTopic(const QString &helpFile, const QString &keyword);
    // True while the window shows a topic of the help file rather than a note.
    bool showsTopic() const { return m_showsTopic; }

    // The one help window of the program, created on first use and again once it was closed.
    static HelpWindow *instance();
    // Brings the one help window up on the topic, centred over the program's window when it
    // first shows, with that window's icon; returns it.
    static HelpWindow *open(const QString &helpFile, const QString &keyword);

    QPushButton *contentsButton() const { return m_contents; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *forwardButton() const { return m_forward; }
    // The text below the buttons.
    QTextBrowser *text() const { return m_text; }
    QString toPlainText() const { return m_text->toPlainText(); }
    QScrollBar *verticalScrollBar() const { return m_text->verticalScrollBar(); }

private:
    bool hasAnchor(const QString &name) const;
    void showNote(const QString &note);

    bool m_showsTopic = false;
    QTextBrowser *m_text;
    QPushButton *m_contents;
    QPushButton *m_back;
    QPushButton *m_forward;
};
