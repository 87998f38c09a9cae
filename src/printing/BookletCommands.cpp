#include "BookletCommands.h"

#include "BookPrint.h"
#include "BookletJob.h"
#include "PortChannels.h"
#include "PrintState.h"

#include "editor/commands/OpenSaveCommands.h"
#include "editor/windows/frmNotePad.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace {

// The job's view of the dialog it was started from: once that is gone, its status is not seen
// and the headers take a fresh dialog's settings.
class DialogHost : public BookletHost
{
public:
    DialogHost(BookPrint *dialog, const QString &bookletPath)
        : m_dialog(dialog)
        , m_bookletPath(bookletPath)
    {
    }

    void showStatus(const QString &text) override
    {
        if (shown()) {
            m_dialog->Label1->setText(text);
        }
    }

    HeaderSettings headerSettings() override
    {
        return shown() ? m_dialog->headerSettings() : BookPrint::initialSettings(m_bookletPath);
    }

    void jobEnded() override
    {
        if (BookPrint *loaded = printState().dialog) {
            loaded->close();
        }
    }

private:
    bool shown() const { return m_dialog && !m_dialog->unloaded(); }

    QPointer<BookPrint> m_dialog;
    QString m_bookletPath;
};

std::unique_ptr<PrinterChannel> openLpt1()
{
    return openPrinterPort(lpt1Destination());
}

void runMarkedJob()
{
    PrintState &state = printState();
    DialogHost host(state.dialog, state.BookletPath);
    BookletJob job(state.BookletPath, host, state.openChannel ? state.openChannel : openLpt1);
    job.run();
    state.jobRunning = false;
}

// Marks a job as running; false when one already runs or waits to start.
bool claimJob()
{
    PrintState &state = printState();
    if (state.jobRunning) {
        return false;
    }
    state.jobRunning = true;
    return true;
}

// Print pressed: the job starts from the event loop, not inside the button's click, so the
// dialog may unload while the job runs. A press while a job runs or waits to start is ignored.
void startBookletJob()
{
    if (claimJob()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), &runMarkedJob, Qt::QueuedConnection);
    }
}

} // namespace

void PrintBooklet(frmNotePad *doc, QWidget *frame)
{
    if (!doc) {
        return;
    }
    const QString path = nameToWrite(doc, QString());
    if (!path.isEmpty()) {
        WriteActiveDoc(path, doc);
    }
    PrintState &state = printState();
    state.BookletPath = path;
    BookPrint *dialog = state.dialog.window([&state, frame] {
        auto *made = new BookPrint(state.BookletPath, frame);
        QObject::connect(made, &BookPrint::printClicked, made, &startBookletJob);
        return made;
    });
    bringToFront(dialog);
}

void runBookletJob()
{
    if (claimJob()) {
        runMarkedJob();
    }
}
