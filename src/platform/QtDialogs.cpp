#include "QtDialogs.h"

#include "FileFilter.h"
#include "Geometry.h"
#include "HelpWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace {

// The folder of the last file box that returned a name in this run, where the next one opens (the
// old current folder followed the box). Empty until then: the box opens in the current folder.
QString lastFileBoxFolder;

// Room that a caption bar takes beside its title: the window icon and three buttons.
constexpr int CaptionBarExtras = 96;
// A file box in which the name, size and date columns can be read.
constexpr QSize ReadableFileBoxSize(800, 460);
// Name, size, type and date modified.
constexpr int ReadableColumnWidths[] = { 250, 90, 130, 170 };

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

// While one of the program's windows stays above all others, a box joins it there, else the box
// would open underneath it, out of sight.
void keepAboveTopmostWindows(QWidget *box)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    const bool topmostShown
        = std::any_of(windows.cbegin(), windows.cend(), [box](const QWidget *window) {
              return window != box && window->isVisible() && isTopmost(window);
          });
    if (topmostShown) {
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
}

// A message box is sized by its text alone; a window manager then cuts a longer title short.
void makeRoomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid) {
        return;
    }
    QFont captionFont = box.font();
    captionFont.setBold(true);
    const int width
        = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + CaptionBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
}

// The screen-fonts box offered family, style and size with a sample: the effects and the writing
// system, which the program would ignore, are taken out of Qt's box.
void trimFontDialog(QFontDialog &dialog)
{
    QGroupBox *effects = nullptr;
    QGroupBox *sample = nullptr;
    for (QGroupBox *group : dialog.findChildren<QGroupBox *>()) {
        (group->findChildren<QCheckBox *>().isEmpty() ? sample : effects) = group;
    }
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    if (effects && sample && grid) {
        // The sample takes the room the effects had, so its text keeps its height.
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(effects), &row, &column, &rows, &columns);
        const int left = column;
        grid->getItemPosition(grid->indexOf(sample), &row, &column, &rows, &columns);
        sample->setMinimumHeight(effects->sizeHint().height());
        grid->removeWidget(effects);
        effects->hide();
        grid->removeWidget(sample);
        grid->addWidget(sample, row, left, rows, column + columns - left);
    } else if (effects) {
        effects->hide();
    }
    for (QComboBox *combo : dialog.findChildren<QComboBox *>()) {
        combo->hide();
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->buddy() == combo) {
                label->hide();
            }
        }
    }
}

std::optional<QString> runFileDialog(const FileBoxRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(Dialogs::parentWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The common dialog replaced a file without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(ReadableFileBoxSize);
    if (!lastFileBoxFolder.isEmpty()) {
        dialog.setDirectory(lastFileBoxFolder);
    }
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
    if (auto *files = dialog.findChild<QTreeView *>()) {
        int column = 0;
        for (int width : ReadableColumnWidths) {
            files->header()->resizeSection(column++, width);
        }
    }
    keepAboveTopmostWindows(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFileBoxFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace

MsgResult QtDialogs::messageBox(
    const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon)
{
    QMessageBox box(
        messageIcon(icon), title, text, standardButtons(buttons), Dialogs::parentWindow());
    makeRoomForTitle(box);
    keepAboveTopmostWindows(&box);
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
    QFontDialog dialog(font, Dialogs::parentWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    trimFontDialog(dialog);
    keepAboveTopmostWindows(&dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QFont chosen = dialog.selectedFont();
    return FontChoice { chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic() };
}

bool QtDialogs::printerBox(QPrinter &printer)
{
    QPrintDialog dialog(&printer, Dialogs::parentWindow());
    // The box only picks the printer and its settings: its button must not promise a print.
    for (QDialogButtonBox *buttons : dialog.findChildren<QDialogButtonBox *>()) {
        if (QPushButton *confirm = buttons->button(QDialogButtonBox::Ok)) {
            confirm->setText(QStringLiteral("OK"));
        }
    }
    keepAboveTopmostWindows(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::showHelp(const QString &helpFile, const QString &keyword)
{
    HelpWindow::open(helpFile, keyword);
}
