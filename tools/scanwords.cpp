// Prints every word at which the spell checker stops in a text file, one a line in UTF-8, as its
// text box shows it. The whole program runs offscreen: the frame opens the file as from its command
// line, the Spell Checker loads the word list given, and each stop is answered with Ignore.
//
//     tarnwick_scanwords WORDLIST TEXTFILE
#include "editor/rules/AppState.h"
#include "editor/windows/frmMDI.h"
#include "spellcheck/SpellCheck.h"
#include "support/FrameFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace {

bool readableFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile() && info.isReadable()) {
        return true;
    }
    std::fprintf(stderr, "tarnwick_scanwords: can't read %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tarnwick_scanwords WORDLIST TEXTFILE\n");
        return 2;
    }
    // Start-up moves to the program's folder.
    const QString listPath = QFileInfo(args[1]).absoluteFilePath();
    const QString textPath = QFileInfo(args[2]).absoluteFilePath();
    if (!readableFile(listPath) || !readableFile(textPath)) {
        return 2;
    }

    FrameFixture fixture(textPath);
    if (!fixture.dialogs.asked().isEmpty() || !fixture.active()) {
        std::fprintf(stderr, "tarnwick_scanwords: %s did not open\n", qPrintable(textPath));
        // Leaves without the fixture's teardown, which would report the box as a failed test.
        std::exit(1);
    }
    SpellCheck *window = fixture.frame()->findChild<SpellCheck *>();
    appState().DictionaryPath = listPath;
    window->state() = SpellCheckState {};
    window->Form_Load();

    QObject::connect(window, &SpellCheck::waitingForAnswer, window, [window] {
        std::fputs(window->Text1->text().toUtf8().append('\n').constData(), stdout);
        window->cmdIgnore->click();
    });
    window->cmdStart->click();
    return std::fflush(stdout) == 0 ? 0 : 1;
}
