#pragma once

#include "FindPageStarts.h"
#include "PclCommands.h"

#include <QString>

#include <functional>
#include <memory>

class PrinterChannel;
class SavedFile;

// What the job needs from its dialog, which may be gone by the time the job asks.
class BookletHost
{
public:
    virtual ~BookletHost() = default;
    virtual void showStatus(const QString &text) = 0;
    virtual HeaderSettings headerSettings() = 0;
    // The job has ended, one way or another: the dialog unloads.
    virtual void jobEnded() = 0;
};

using ChannelOpener = std::function<std::unique_ptr<PrinterChannel>()>;

// The status text after a side: "Printing Page", a blank, the side's number as text with a
// leading blank, " Wait for Instructions".
QString sideStatus(int side);

// The booklet job behind the Print button: paginates the saved file, then prints two pages to a
// landscape side in two passes, the second after the user turns the paper. Every step that fails
// shows the "ERROR" box: OK runs the step again from its start, Cancel ends the job with both files
// closed. After every yield the job stops if the program is ending.
class BookletJob
{
public:
    enum class Outcome { Completed, Cancelled, Stopped };

    BookletJob(const QString &bookletPath, BookletHost &host, ChannelOpener openChannel);
    ~BookletJob();

    Outcome run();

private:
    struct Cancelled
    {
    };

    // One step: run again after OK in the error box.
    void step(const std::function<void()> &action);
    void runSteps();
    void printPass();
    void printHalf(qint16 page, const QByteArray &macro, qint16 column, bool yieldBeforeHeader);
    void closeFiles();

    QString m_path;
    BookletHost &m_host;
    ChannelOpener m_openChannel;
    PageTable m_table;
    std::unique_ptr<PrinterChannel> m_channel;
    std::unique_ptr<PclWriter> m_pcl;
    std::unique_ptr<SavedFile> m_saved;
    qint16 m_lowPage = 1;
    qint16 m_highPage = 0;
    qint16 m_sideNumber = 1;
};
