#include "SpellCheck.h"

#include "WordListFile.h"
#include "editor/rules/AppState.h"
#include "platform/Controls.h"
#include "platform/DoEvents.h"
#include "platform/Geometry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// The window stands this far above the frame's top, when the frame leaves room for it (twips).
constexpr int RoomAboveFrame = 1650;
constexpr int HeightAboveFrame = 1620;

QPushButton *button(QWidget *parent, const QString &caption, const char *name, int left, int width,
    const QFont &font = captionFont())
{
    auto *b = placed(new QPushButton(caption, parent), name, left, 840, width, 375);
    b->setFont(font);
    // Return presses the button that has the focus.
    b->setAutoDefault(true);
    return b;
}

} // namespace

SpellCheck::SpellCheck(QWidget *frame)
    : QWidget(frame, FixedToolWindowFlags)
{
    setObjectName(QStringLiteral("SpellCheck"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Spell Checker"));
    setFixedClientSize(this, 6135, 1290);

    // Made in tab order, so the window's first focus goes to Start.
    cmdStart = button(this, QStringLiteral("Start"), "cmdStart", 3360, 1215);
    cmdExit = button(this, QStringLiteral("Exit"), "cmdExit", 4680, 1215);
    Text1 = placed(singleLineBox(this), "Text1", 120, 480, 5895, 315);
    Text1->setFont(captionFont());
    cmdChange = button(this, QStringLiteral("Change"), "cmdChange", 1080, 855,
        designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Label1 = placed(
        new QLabel(QStringLiteral("Loading Dictionary..."), this), "Label1", 240, 120, 3015, 375);
    Label1->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
    cmdAdd = button(this, QStringLiteral("Add"), "cmdAdd", 120, 735);
    cmdIgnore = button(this, QStringLiteral("Ignore"), "cmdIgnore", 2160, 855);

    for (QPushButton *disabled : { cmdAdd, cmdChange, cmdIgnore, cmdStart }) {
        disabled->setEnabled(false);
    }

    connect(cmdStart, &QPushButton::clicked, this, &SpellCheck::cmdStart_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &SpellCheck::cmdIgnore_Click);
    connect(cmdChange, &QPushButton::clicked, this, &SpellCheck::cmdChange_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &SpellCheck::cmdAdd_Click);
    connect(cmdExit, &QPushButton::clicked, this, &SpellCheck::cmdExit_Click);
}

void SpellCheck::Form_Load()
{
    cmdExit->setEnabled(false);
    cmdStart->setEnabled(false);
    cmdChange->setEnabled(false);
    QPointer<SpellCheck> self(this);
    LoadDictionary(m_state.words, appState().DictionaryPath, [&self] { return yieldTo(self); });
    if (!self) {
        return;
    }
    Label1->setText(QStringLiteral("Ready..."));
    cmdExit->setEnabled(true);
    cmdStart->setEnabled(true);
}

void SpellCheck::SpellMenu_Click()
{
    // Made topmost while hidden, so it is shown once; the showing makes a new native window.
    setTopmost(this, true);
    placeAgainstFrame();
    show();
    raise();
    // Where the window frame is known only once the window is mapped, place it again.
    placeAgainstFrame();
    // The keys go to the window, to Start when a scan can begin, whatever had the focus before.
    activateWindow();
    if (cmdStart->isEnabled()) {
        cmdStart->setFocus();
    }
}

void SpellCheck::placeAgainstFrame()
{
    const QRect frameBox = parentWidget()->frameGeometry();
    if (pixelsToTwips(frameBox.top()) > RoomAboveFrame) {
        placeOuterAt(
            this, QPoint(frameBox.left(), frameBox.top() - twipsToPixels(HeightAboveFrame)));
    } else {
        centreOnScreen(this);
    }
}

void SpellCheck::cmdIgnore_Click()
{
    m_state.Responded = -1;
    cmdChange->setEnabled(false);
    cmdAdd->setEnabled(false);
    doEvents();
}

void SpellCheck::cmdChange_Click()
{
    m_state.ChangeRequested = -1;
    m_state.Responded = -1;
    cmdChange->setEnabled(false);
    cmdAdd->setEnabled(false);
    doEvents();
}

void SpellCheck::cmdAdd_Click()
{
    m_state.Responded = -1;
    setAnswerButtons(false);
    m_state.AddRequested = -1;
    doEvents();
}

void SpellCheck::cmdExit_Click()
{
    m_state.StopRequested = -1;
    cmdStart->setEnabled(true);
    setTopmost(this, false);
    hide();
}

bool SpellCheck::yieldTo(const QPointer<SpellCheck> &self)
{
    return doEvents() && self;
}

void SpellCheck::setAnswerButtons(bool enabled)
{
    cmdChange->setEnabled(enabled);
    cmdAdd->setEnabled(enabled);
    cmdIgnore->setEnabled(enabled);
}

void SpellCheck::closeEvent(QCloseEvent *event)
{
    // The window is never unloaded; Exit puts it away. Once the program ends it goes with the
    // other windows, so that the ending is not refused.
    if (isProgramEnding()) {
        event->accept();
        return;
    }
    event->ignore();
}
