#include "HelpWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringDecoder>
#include <QTextBlock>
#include <QUrl>

HelpWindow::HelpWindow(QWidget *parent)
    : QTextBrowser(parent)
{
    setWindowTitle(QStringLiteral("Tarnwick Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Help stays open beside the program; closing it alone must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setOpenExternalLinks(true);
    resize(480, 400);
}

HelpWindow *HelpWindow::instance()
{
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
    }
    return window;
}

HelpWindow *HelpWindow::open(const QString &helpFile, const QString &keyword)
{
    HelpWindow *window = instance();
    // Shown first, so the scroll to the topic is laid out at the window's real width.
    window->show();
    window->raise();
    window->activateWindow();
    window->showTopic(helpFile, keyword);
    return window;
}

void HelpWindow::showTopic(const QString &helpFile, const QString &keyword)
{
    QFile file(helpFile);
    if (!QFileInfo(helpFile).isFile() || !file.open(QIODevice::ReadOnly)) {
        showNote(tr("The help file %1 could not be found.").arg(helpFile));
        return;
    }
    // Read afresh each time, so a help file changed meanwhile shows as it is now.
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    const QString html = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
    clearHistory();
    document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath()));
    setHtml(html);
    if (!hasAnchor(keyword)) {
        showNote(tr("The help file %1 has no topic \"%2\".").arg(helpFile, keyword));
        return;
    }
    m_showsTopic = true;
    scrollToAnchor(keyword);
}

bool HelpWindow::hasAnchor(const QString &name) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // An empty anchor before a heading lands on the block, not on any text.
        if (block.charFormat().anchorNames().contains(name)) {
            return true;
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name)) {
                return true;
            }
        }
    }
    return false;
}

void HelpWindow::showNote(const QString &note)
{
    m_showsTopic = false;
    clearHistory();
    document()->setBaseUrl(QUrl());
    setPlainText(note);
}
