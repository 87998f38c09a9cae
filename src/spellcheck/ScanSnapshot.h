#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>

class RichTextBox;

// The active editor's whole text as the scan last read it, kept while that editor's text stays
// unchanged, so a long document is read once rather than at every word.
class ScanSnapshot
{
public:
    ScanSnapshot() = default;
    ~ScanSnapshot();
    ScanSnapshot(const ScanSnapshot &) = delete;
    ScanSnapshot &operator=(const ScanSnapshot &) = delete;

    // The editor's text, read again when it is another editor or its text changed since.
    const QString &textOf(RichTextBox *editor);

private:
    QPointer<RichTextBox> m_editor;
    QMetaObject::Connection m_watch;
    bool m_stale = true;
    QString m_text;
};
