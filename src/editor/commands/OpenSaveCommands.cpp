/*
 * Carries documents from disk into windows and back. Opening reads the whole file first, then
 * takes a slot, makes the window and fills it, so a file that can't be read uses up no slot.
 * Saving settles the name first, by asking or by reusing the document's path, and then writes; the
 * window's caption, path and encoding change only after the write succeeds. The host's one common
 * dialog serves both directions, so its fields are set again before each use.
 */
#include "editor/commands/OpenSaveCommands.h"

#include "editor/commands/ActiveDocument.h"
#include "editor/commands/DocumentCommands.h"
#include "editor/commands/RecentMenus.h"
#include "editor/rules/AppState.h"
#include "editor/rules/Document.h"
#include "editor/rules/DocumentFile.h"
#include "editor/windows/DocumentHost.h"
#include "editor/windows/frmNotePad.h"
#include "platform/CommonDialog.h"
#include "platform/Hourglass.h"
#include "platform/UpperCase.h"
#include "textbox/RichTextBox.h"

#include <new>

const char *const DocumentFileFilter
    = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Documents (*.html)|*.html";

namespace {
// Positions in DocumentFileFilter counted from 1: All Files is 1, Text Files 2, HTML Documents 3.
constexpr int OpenFilterAll = 1;
constexpr int SaveFilterText = 2;

frmNotePad *showReadFile(const QString &path, const DocumentText &file, Hourglass &hourglass);
} // namespace

void ChooseAndLoadDoc()
{
    DocumentHost *host = documentHost();
    CommonDialog &box = host->commonDialog();
    box.FileName.clear();
    box.Filter = QString::fromLatin1(DocumentFileFilter);
    box.FilterIndex = OpenFilterAll;
    if (!box.ShowOpen()) {
        return;
    }
    // Copied out because the box is shared and its FileName may change with the next use.
    const QString path = box.FileName;
    Hourglass hourglass;
    // The limit counts the bytes read: a file may report a size of 0 or grow while it is read.
    const DocumentText file = readDocumentFile(path, MaxOpenFileBytes);
    if (file.status == DocumentText::Status::TooLarge) {
        // Ended before the message, so that the user doesn't answer it under a wait cursor.
        hourglass.end();
        msgBox(QStringLiteral("The file is too large to open."));
        return;
    }
    showReadFile(path, file, hourglass);
    hourglass.end();
    NoteRecentFile(path);

    AppState &app = appState();
    // HasOpenDocs answers -1 for yes. The flag is cleared below, so this block is passed over
    // until it is set again.
    if (app.AllDocsClosed != 0 && HasOpenDocs() == -1) {
        host->focusNewButton();
        host->showDocumentButtons(true);
        app.AllDocsClosed = 0;
    }
}

frmNotePad *LoadDocFile(const QString &path)
{
    // One hourglass from the first byte read until the window holds the text.
    Hourglass hourglass;
    // The file is read as the argument is evaluated, with the hourglass already up.
    return showReadFile(path, readDocumentFile(path), hourglass);
}

void reopenRecentFile(const QAction *item)
{
    const QString path = recentItemPath(item);
    if (path.isEmpty()) {
        return;
    }
    LoadDocFile(path);
    RefreshRecentMenus();
}

namespace {
frmNotePad *showReadFile(const QString &path, const DocumentText &file, Hourglass &hourglass)
{
    // A file that opens but can't be read or held makes no window either: an empty one would
    // stand for it.
    if (file.ok()) {
        const int n = TakeDocSlot();
        // No free slot ends the load without the "Can't open file" message.
        if (n == 0) {
            return nullptr;
        }
        // A null from here means that memory ran out, and falls through to the message below.
        if (frmNotePad *doc = showFileInNewWindow(n, ansiUpper(path), path, file)) {
            documentHost()->showDocumentButtons(true);
            return doc;
        }
    }
    hourglass.end();
    msgBox(QStringLiteral("Can't open file: ") + path);
    return nullptr;
}
} // namespace

frmNotePad *showFileInNewWindow(
    int n, const QString &caption, const QString &path, const DocumentText &file)
{
    DocumentHost *host = documentHost();
    frmNotePad *doc = host->createDocWindow(n);
    doc->setCaption(caption);
    Document &document = doc->document();
    // The caption is upper-cased, so the path as given is kept here for later writes.
    document.setFile(path, file.encoding);
    try {
        doc->Text1->setText(file.text);
    } catch (const std::bad_alloc &) {
        // Out of memory for the editor's copy: the window goes, and whatever it holds with it.
        document.markUnchanged();
        // Closes without the question about saving, as the file on disk is still whole.
        doc->unloadWithoutPrompt();
        return nullptr;
    }
    // Comes after the text is set, so that filling the editor doesn't count as a change by the
    // user.
    document.markUnchanged();
    host->showDocWindow(doc);
    return doc;
}

QString AskSaveFileName(const QString &proposal)
{
    CommonDialog &box = documentHost()->commonDialog();
    box.FileName = proposal;
    box.Filter = QString::fromLatin1(DocumentFileFilter);
    box.FilterIndex = SaveFilterText;
    // Cancelling gives an empty name, which the callers take as the sign to write nothing.
    if (!box.ShowSave()) {
        return QString();
    }
    return box.FileName;
}

bool WriteActiveDoc(const QString &path, frmNotePad *doc)
{
    if (!doc) {
        doc = activeDocumentWindow();
    }
    if (!doc) {
        return false;
    }
    Document &document = doc->document();
    const QString text = doc->Text1->Text();
    // Chosen from the text as it is now: a Latin-1 document that has gained a "€" is written as
    // UTF-8.
    const DocumentEncoding encoding = encodingForWrite(text, document.encoding());
    QString failure;
    {
        // The inner block ends the hourglass before a failure message can appear.
        Hourglass hourglass;
        failure = writeDocumentFile(path, text, encoding);
    }
    if (!failure.isEmpty()) {
        msgBox(failure, MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    doc->setCaption(ansiUpper(path));
    // Keeps the encoding actually written, so the next save starts from that one.
    document.setFile(path, encoding);
    document.markUnchanged();
    return true;
}

QString nameToWrite(const frmNotePad *doc, const QString &proposal)
{
    const Document &document = doc->document();
    return document.hasNoFile() ? AskSaveFileName(proposal) : document.writePath();
}

void saveDocument(frmNotePad *doc)
{
    if (!doc) {
        return;
    }
    // A document without a file gets an empty proposal here, whereas Save As offers
    // "Untitled.txt".
    const QString name = nameToWrite(doc, QString());
    if (!name.isEmpty()) {
        WriteActiveDoc(name, doc);
    }
}

void saveDocumentAs(frmNotePad *doc)
{
    if (!doc) {
        return;
    }
    const Document &document = doc->document();
    const QString proposal
        = document.hasNoFile() ? QStringLiteral("Untitled.txt") : document.writePath();
    const QString name = AskSaveFileName(proposal);
    if (name.isEmpty()) {
        return;
    }
    WriteActiveDoc(name, doc);
    NoteRecentFile(name);
}
