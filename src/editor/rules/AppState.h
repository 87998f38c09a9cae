#pragma once

#include <QString>
#include <QtGlobal>

// Application-wide values that start-up sets for the rest of the run.
struct AppState
{
    QString HelpPath;
    QString ConfigPath;
    QString DictionaryPath;

    // The workspace font every new document window applies.
    QString DocFontName;
    QString DocFontBold; // "True" or "False"
    qint16 DocFontSize = 0;

    // -1 from the moment the last document window closed until the Open command next loads a file.
    qint16 AllDocsClosed = 0;
};

AppState &appState();
