#pragma once

#include "editor/rules/SearchState.h"

#include <QString>

#include <optional>

// Where the next occurrence of state.SearchText starts in text, searched from the caret (the
// selection start) in state.SearchDirection without regard to case; nothing when there is none.
// Down, a repeated search (caret still at LastSearchPos, no fresh search) starts one further on,
// so overlapping occurrences come one after another; up, every search starts right before the
// caret.
std::optional<int> findMatch(const QString &text, int caret, const SearchState &state);

// Records a search that has run: selStart is the selection start after it, found or not.
void noteSearchDone(SearchState &state, int selStart);

// The box shown when nothing was found, naming the search text as typed.
QString notFoundMessage(const QString &searchText);
extern const char *const NotFoundTitle;
