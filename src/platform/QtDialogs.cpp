#include "QtDialogs.h"

#include "FileFilter.h"
#include "HelpWindow.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

QMessageBox::StandardButtons standardButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK:
        return QMessageBox::Ok;
    case MsgButtons::OKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MsgResult result(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    case QMessageBox::Abort:
        return MsgResult::Abort;
    case QMessageBox::Retry:
        return MsgResult::Retry;
    case QMessageBox::Ignore:
        return MsgResult::Ignore;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    default:
        return MsgResult::OK;
    }
}

std::optional<QString> runFileDialog(const FileBoxRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(Dialogs::parentWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // The Open box takes a name that does not exist, as the original did; the load reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

MsgResult QtDialogs::messageBox(
    const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon)
{
    QMessageBox box(
        messageIcon(icon), title, text, standardButtons(buttons), Dialogs::parentWindow());
    return result(box.exec());
}

std::optional<QString> QtDialogs::openFileBox(const FileBoxRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFileBox(const FileBoxRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<FontChoice> QtDialogs::fontBox(const FontChoice &initial)
{
    QFont font(initial.name);
    font.setPointSizeF(initial.size > 0 ? initial.size : 8);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(
        &ok, font, Dialogs::parentWindow(), QString(), QFontDialog::DontUseNativeDialog);
    if (!ok) {
        return std::nullopt;
    }
    return FontChoice { chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic() };
}

bool QtDialogs::printerBox(QPrinter &printer)
{
    QPrintDialog dialog(&printer, Dialogs::parentWindow());
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::showHelp(const QString &helpFile, const QString &keyword)
{
    HelpWindow::open(helpFile, keyword);
}
