#include "HelpWindow.h"

#include "Dialogs.h"
#include "Geometry.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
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

    m_buttonBar = new QWidget(this);
    auto *buttons = new QHBoxLayout(m_buttonBar);
    buttons->setContentsMargins(4, 4, 4, 4);
    m_contents = new QPushButton(tr("&Contents"), m_buttonBar);
    m_back = new QPushButton(tr("&Back"), m_buttonBar);
    m_forward = new QPushButton(tr("&Forward"), m_buttonBar);
    for (QPushButton *button : { m_contents, m_back, m_forward }) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    // The bar stands above the text, which scrolls below it.
    setViewportMargins(0, m_buttonBar->sizeHint().height(), 0, 0);

    connect(m_contents, &QPushButton::clicked, this, [this] {
        if (m_showsTopic) {
            setSource(QUrl(QStringLiteral("#CONTENTS")));
        }
    });
    connect(m_back, &QPushButton::clicked, this, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, this, &QTextBrowser::forward);
    connect(this, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(this, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    resize(480, 400);
}

void HelpWindow::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    const QRect frame = contentsRect();
    m_buttonBar->setGeometry(
        frame.left(), frame.top(), frame.width(), m_buttonBar->sizeHint().height());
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
    if (!window->isVisible()) {
        if (QWidget *program = Dialogs::parentWindow(); program && program->isVisible()) {
            window->setWindowIcon(program->windowIcon());
            centreOver(window, program);
        } else {
            centreOnScreen(window);
        }
    }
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
    // Through the history, so Back returns here from the topics the user goes on to; each call
    // of help starts the history afresh at its topic.
    setSource(QUrl(QLatin1Char('#') + keyword));
    clearHistory();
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
