#pragma once

#include <QString>
#include <QtGlobal>

// What Find and Find Next share across all document windows; it outlives the Find dialog.
struct SearchState
{
    // The text to search for, as last taken from the Find dialog by Find or Cancel.
    QString SearchText;
    // 1 = down, any other value = up; the index of the Find dialog's direction button. Up until
    // start-up sets it to down.
    qint16 SearchDirection = 0;
    // The selection start right after the last search, found or not.
    qint32 LastSearchPos = 0;
    // -1 from Edit > Find until the next search, which then starts at the caret itself; else 0.
    qint16 FreshSearch = 0;
};

constexpr qint16 SearchDown = 1;
constexpr qint16 SearchUp = 0;

// The program's one search state.
SearchState &searchState();
