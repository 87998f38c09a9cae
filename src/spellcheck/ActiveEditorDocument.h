#pragma once

#include "ScanDocument.h"
#include "ScanSnapshot.h"

class RichTextBox;

// The active document's editor as a scan's document: the active editor of the moment, looked up
// anew at every reacquire(), its text read once while it stays unchanged.
class ActiveEditorDocument : public ScanDocument
{
public:
    bool reacquire() override;
    const QString &text() override;
    int selStart() const override;
    void setSelStart(int position) override;
    void select(int start, int length) override;
    QString selText() const override;
    void setSelText(const QString &text) override;

private:
    RichTextBox *m_editor = nullptr;
    ScanSnapshot m_snapshot;
};
