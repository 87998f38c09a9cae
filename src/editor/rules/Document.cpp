/*
 * Keeps a document's caption, path and encoding together, and answers from them whether it has a
 * file and where Save writes.
 */
#include "editor/rules/Document.h"

#include "editor/rules/Captions.h"

void Document::startWindow()
{
    m_caption = QStringLiteral("Untitled");
    m_path.clear();
    m_encoding = DocumentEncoding::Utf8;
}

void Document::setFile(const QString &path, DocumentEncoding encoding)
{
    m_path = path;
    m_encoding = encoding;
}

bool Document::hasNoFile() const
{
    // The leading :: is needed because the member of the same name hides the free function.
    return ::hasNoFile(m_caption);
}

bool Document::isHtml() const
{
    return isHtmlCaption(m_caption);
}

QString Document::writePath() const
{
    return m_path.isEmpty() ? m_caption : m_path;
}
