/*
 * Carries the frame's size and the document font between the running program and the workspace
 * file. Loading turns the stored outer twips into a widget size in pixels, judging each side by
 * itself, and puts the font values into AppState. Saving measures the outer size afresh and, for a
 * document window, adds its editor's font. Both save commands write to appState().ConfigPath, so
 * that has to be set first.
 */
#include "editor/commands/WorkspaceCommands.h"

#include "editor/rules/AppState.h"
#include "editor/rules/WorkspaceFile.h"
#include "editor/windows/DocumentHost.h"
#include "editor/windows/frmNotePad.h"
#include "platform/Dialogs.h"
#include "platform/Geometry.h"
#include "platform/WindowFrame.h"
#include "textbox/RichTextBox.h"

#include <QGuiApplication>
#include <QScreen>

const char *const DefaultDocFontName = "DejaVu Sans Mono";
const char *const DefaultDocFontBold = "False";

namespace {
// A side of the frame in pixels, or nullopt when the stored outer size can't be used: smaller than
// the frame can be drawn, or larger than all screens together (a window that size couldn't even
// be made).
std::optional<int> usableSide(
    std::optional<double> outerTwips, int margin, int minimum, int largest)
{
    if (!outerTwips) {
        return std::nullopt;
    }
    const int outer = twipsToPixels(*outerTwips);
    // The lower limit applies to the side without its margin, the upper one to the whole. With a
    // margin of 10 and a minimum of 200, an outer 205 leaves 195 and is refused, while 210 passes.
    if (outer - margin < minimum || outer > largest) {
        return std::nullopt;
    }
    return outer - margin;
}

void showFailure(const QString &failure)
{
    // An empty text means the save succeeded, and then no box appears.
    if (!failure.isEmpty()) {
        msgBox(failure, MsgButtons::OK, MsgIcon::Exclamation);
    }
}
} // namespace

void loadWorkspaceFile(QWidget *frame, const QString &path)
{
    const WorkspaceValues values = readWorkspace(path);

    // resize() takes a size without the window's border and caption bar, so this difference has to
    // come off the stored outer size.
    const QSize margins = outerSize(frame) - frame->size();
    // A widget without a layout may give an invalid hint of -1; the limit then becomes one pixel.
    const QSize minimum = frame->minimumSizeHint().expandedTo(QSize(1, 1));
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize largest = screen ? screen->virtualSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize size = frame->size();
    if (const std::optional<int> width
        = usableSide(values.frameWidth, margins.width(), minimum.width(), largest.width())) {
        size.setWidth(*width);
    }
    if (const std::optional<int> height
        = usableSide(values.frameHeight, margins.height(), minimum.height(), largest.height())) {
        size.setHeight(*height);
    }
    frame->resize(size);

    AppState &app = appState();
    app.DocFontName = values.fontName.value_or(QString::fromLatin1(DefaultDocFontName));
    app.DocFontBold = values.fontBold.value_or(QString::fromLatin1(DefaultDocFontBold));
    app.DocFontSize = values.fontSize.value_or(DefaultDocFontSize);
}

QSizeF frameOuterTwips(const QWidget *frame)
{
    const QSize outer = outerSize(frame);
    return QSizeF(pixelsToTwips(outer.width()), pixelsToTwips(outer.height()));
}

void saveFrameWorkspaceCommand()
{
    showFailure(
        saveFrameWorkspace(appState().ConfigPath, frameOuterTwips(documentHost()->frameWindow())));
}

void saveDocumentWorkspaceCommand(frmNotePad *doc)
{
    const RichTextBox *editor = doc->Text1;
    const WorkspaceFont font { editor->fontName(), editor->fontBold(), editor->fontSize() };
    showFailure(saveDocumentWorkspace(
        appState().ConfigPath, frameOuterTwips(documentHost()->frameWindow()), font));
}
