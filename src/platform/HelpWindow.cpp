#include "HelpWindow.h"

#include "Dialogs.h"
#include "Geometry.h"
#include "ToolWindowSlot.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStringDecoder>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tarnwick Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Help stays open beside the program; closing it alone must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_contents = new QPushButton(tr("&Contents"), this);
    m_back = new QPushButton(tr("&Back"), this);
    m_forward = new QPushButton(tr("&Forward"), this);
    m_text = new QTextBrowser(this);
    m_text->setOpenExternalLinks(true);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : { m_contents, m_back, m_forward }) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(m_text);
    setFocusProxy(m_text);

    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_contents, &QPushButton::clicked, this, [this] {
        if (m_showsTopic) {
            m_text->setSource(QUrl(QStringLiteral("#CONTENTS")));
        }
    });
    connect(m_back, &QPushButton::clicked, m_text, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_text, &QTextBrowser::forward);
    connect(m_text, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_text, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    resize(480, 400);
}

HelpWindow *HelpWindow::instance()
{
    static ToolWindowSlot<HelpWindow> slot(ToolWindowLifetime::DestroyedOnClose);
    return slot.window([] { return new HelpWindow; });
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
    bringToFront(window);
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
    m_text->clearHistory();
    m_text->document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath()));
    m_text->setHtml(html);
    if (!hasAnchor(keyword)) {
        showNote(tr("The help file %1 has no topic \"%2\".").arg(helpFile, keyword));
        return;
    }
    m_showsTopic = true;
    // Through the history, so Back returns here from the topics the user goes on to; each call
    // of help starts the history afresh at its topic.
    m_text->setSource(QUrl(QLatin1Char('#') + keyword));
    m_text->clearHistory();
}

bool HelpWindow::hasAnchor(const QString &name) const
{
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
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
    m_text->clearHistory();
    m_text->document()->setBaseUrl(QUrl());
    m_text->setPlainText(note);
}
