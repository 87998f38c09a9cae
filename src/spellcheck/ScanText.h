#pragma once

#include <QString>
#include <QStringView>

// The text rules of the scan, apart from the window and the editor.

// Length of the grown selection from S: up to and including the first blank or line feed at or
// after S, else to the end of the text. `rest` is the text from S on (or a long enough start of it
// when it holds a blank or line feed).
qsizetype grownLength(QStringView rest);

// The grown selection less what the scan trims at its end, so that a word is looked up without its
// line end and closing marks: a closing CR LF, or a closing blank together with a mark (".", "!",
// ":", "," or ";") before it; then one more such mark. Only the length shrinks.
qsizetype trimmedLength(QStringView grown);

// The trimmed selection less its trailing blanks: the word shown in the text box.
QStringView shownWord(QStringView trimmed);

// A trimmed selection the scan passes over without a lookup: empty, or beginning with a blank.
bool isSkipped(QStringView trimmed);

// A word that counts as known whatever the list holds: it begins with a line feed, a carriage
// return, a tab or a blank.
bool isKnownWithoutLookup(QStringView word);
