#pragma once

#include "PclCommands.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Print Booklet dialog: the page header's title and items, the job's status, Cancel and Print.
// A fixed tool window, modeless, not topmost; Cancel and the close box unload it.
class BookPrint : public QWidget
{
    Q_OBJECT

public:
    // Loads the dialog: centred, the title box holding bookletPath.
    BookPrint(const QString &bookletPath, QWidget *parent);

    // What the next page header shows, read from the controls now.
    HeaderSettings headerSettings() const;
    // The header settings a freshly loaded dialog has.
    static HeaderSettings initialSettings(const QString &bookletPath);
    // True once Cancel, the close box or a job's end unloaded it (it is deleted a moment later).
    bool unloaded() const { return m_unloaded; }

    QGroupBox *SSFrame1;
    QLineEdit *Text1;
    QCheckBox *SSCheck1; // "Print Date"
    QCheckBox *SSCheck2; // "Print Page Number"
    QLabel *Label1;
    QPushButton *SSCommand2; // Cancel
    QPushButton *SSCommand1; // Print

signals:
    void printClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load(const QString &bookletPath);

    bool m_unloaded = false;
};
