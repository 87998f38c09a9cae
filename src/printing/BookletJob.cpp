/*
 * Carries one booklet print from the saved file to the last printer reset. run() turns the two
 * exceptions that end a job, Cancelled and JobStopped, into an Outcome, while runSteps() holds the
 * sequence. Work that can fail goes through step(), whose retry repeats the whole action, so an
 * action has to bear being run again from its start. m_lowPage and m_highPage carry on from the
 * first pass into the second.
 */
#include "BookletJob.h"

#include "PrintErrors.h"
#include "PrinterChannel.h"
#include "SavedFile.h"

#include "platform/Dialogs.h"
#include "platform/DoEvents.h"

#include <QApplication>

namespace {
constexpr int Resets = 10;
const QByteArray FormFeed("\f");
} // namespace

QString sideStatus(int side)
{
    return QStringLiteral("Printing Page  %1 Wait for Instructions").arg(side);
}

BookletJob::BookletJob(const QString &bookletPath, BookletHost &host, ChannelOpener openChannel)
    : m_path(bookletPath)
    , m_host(host)
    , m_openChannel(std::move(openChannel))
{
}

BookletJob::~BookletJob()
{
    closeFiles();
}

void BookletJob::step(const std::function<void()> &action)
{
    for (;;) {
        try {
            action();
            return;
        } catch (const PrintFailure &failure) {
            QApplication::beep();
            const MsgResult answer = msgBox(errorBoxText(failure.code), MsgButtons::OKCancel,
                MsgIcon::Critical, QStringLiteral("ERROR"));
            // The program may have begun to end while the box was open; that outranks the answer.
            if (isProgramEnding()) {
                throw JobStopped {};
            }
            if (answer != MsgResult::OK) {
                throw Cancelled {};
            }
        }
    }
}

BookletJob::Outcome BookletJob::run()
{
    Outcome outcome = Outcome::Completed;
    try {
        runSteps();
    } catch (const Cancelled &) {
        outcome = Outcome::Cancelled;
    } catch (const JobStopped &) {
        outcome = Outcome::Stopped;
    }
    closeFiles();
    // A stopped job does not call the host, whose dialog may be gone.
    if (outcome != Outcome::Stopped) {
        m_host.jobEnded();
    }
    return outcome;
}

void BookletJob::runSteps()
{
    m_host.showStatus(QStringLiteral("Printing Page 1 Wait for Instructions"));
    m_sideNumber = 1;
    m_table = PageTable {};
    step([this] { paginateFile(m_path, m_table); });
    if (m_table.PageCount % 4 != 0) {
        step(jobYield);
        // A sheet holds four pages, so 6 pages become 8. The added pages have no table entries:
        // exists() is false for them and printHalf() leaves their places blank.
        m_table.PageCount = qint16(m_table.PageCount + 4 - m_table.PageCount % 4);
    }
    step([this] {
        m_channel = m_openChannel();
        m_pcl = std::make_unique<PclWriter>(*m_channel, [this] { return m_host.headerSettings(); });
    });
    step(jobYield);
    step([this] { m_pcl->InitBookletPrinter(); });
    m_highPage = m_table.PageCount;
    m_lowPage = 1;
    step([this] { m_saved = std::make_unique<SavedFile>(m_path); });

    printPass();
    step(jobYield);
    // Initialising comes last in each round, leaving macros 1 and 2 defined for the second pass;
    // after that pass the reset comes last.
    for (int i = 0; i < Resets; ++i) {
        step(jobYield);
        step([this] { m_pcl->write(PclReset); });
        step([this] { m_pcl->InitBookletPrinter(); });
    }
    m_host.showStatus(QStringLiteral("First Pass has been Completed."));
    step([this] { m_channel->endPass(); });
    msgBox(
        QStringLiteral("First Pass has been Completed.\r\nInsert paper back in tray and Click OK"),
        MsgButtons::OK, MsgIcon::None, QStringLiteral("Waiting"));
    if (isProgramEnding()) {
        throw JobStopped {};
    }
    m_sideNumber = 1;
    m_host.showStatus(sideStatus(1));

    printPass();
    step(jobYield);
    step([this] { m_pcl->write(PclReset); });
    for (int i = 0; i < Resets; ++i) {
        step(jobYield);
        step([this] { m_pcl->InitBookletPrinter(); });
        step([this] { m_pcl->write(PclReset); });
    }
    step(jobYield);
    step([this] { m_channel->endPass(); });
}

// With 8 pages the first pass prints 1 beside 8 and 3 beside 6, leaving m_lowPage at 5 and
// m_highPage at 4; the second goes on with 5 beside 4, then 7 beside 2.
void BookletJob::printPass()
{
    for (int sidesLeft = m_table.PageCount / 4; sidesLeft > 0; --sidesLeft) {
        step(jobYield);
        printHalf(m_lowPage, "2", 95, false);
        step(jobYield);
        printHalf(m_highPage, "1", 0, true);
        step(jobYield);
        // Sent even when both pages are missing, as 3 and 2 of a one-page file are, so both passes
        // feed the same number of sheets.
        step([this] { m_pcl->write(FormFeed); });
        m_host.showStatus(sideStatus(m_sideNumber));
        ++m_sideNumber;
        m_highPage = qint16(m_highPage - 2);
        m_lowPage = qint16(m_lowPage + 2);
    }
}

void BookletJob::printHalf(
    qint16 page, const QByteArray &macro, qint16 column, bool yieldBeforeHeader)
{
    if (!m_table.exists(page)) {
        return;
    }
    step([&] { m_pcl->RunPCLMacro(macro); });
    step([&] { m_pcl->MovePCLCursor(column, 0); });
    if (yieldBeforeHeader) {
        step(jobYield);
    }
    step([&] { m_pcl->PrintPageHeader(page); });
    // Only this page's bytes are held, from the read to the write.
    QByteArray text;
    step([&] { text = m_saved->read(m_table.PageStarts[page], m_table.length(page)); });
    step([&] {
        // A form feed can only be the page's last byte; sent, it would eject the side ahead of the
        // one printPass() writes.
        const qsizetype formFeed = text.indexOf('\f');
        m_pcl->write(formFeed < 0 ? text : text.left(formFeed));
    });
}

void BookletJob::closeFiles()
{
    m_saved.reset();
    // The writer refers to *m_channel, so it goes first.
    m_pcl.reset();
    if (m_channel) {
        m_channel->close();
        m_channel.reset();
    }
}
