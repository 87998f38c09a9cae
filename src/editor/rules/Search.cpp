#include "editor/rules/Search.h"

#include "platform/UpperCase.h"

#include <algorithm>

const char *const NotFoundTitle = "Text Not Found";

std::optional<int> findMatch(const QString &text, int caret, const SearchState &state)
{
    if (state.SearchText.isEmpty()) {
        return std::nullopt;
    }
    const int length = int(text.size());
    const int c = std::clamp(caret, 0, length);
    const bool skip = !state.FreshSearch && c == state.LastSearchPos;

    const QString haystack = ansiUpper(text);
    const QString needle = ansiUpper(state.SearchText);
    qsizetype found = -1;
    if (state.SearchDirection == SearchDown) {
        const int start = c + (skip ? 1 : 0);
        if (start < length) {
            found = haystack.indexOf(needle, start);
        }
    } else {
        // Upward the first start tried is the one right before the caret, repeated or not: an
        // occurrence that ends at the caret is found, and a repeat walks back from the last find.
        const int start = c - 1;
        if (start >= 0) {
            found = haystack.lastIndexOf(needle, start);
        }
    }
    if (found < 0) {
        return std::nullopt;
    }
    return int(found);
}

void noteSearchDone(SearchState &state, int selStart)
{
    state.LastSearchPos = selStart;
    state.FreshSearch = 0;
}

QString notFoundMessage(const QString &searchText)
{
    return QStringLiteral("Cannot find \"") + searchText + QLatin1Char('"');
}
