/*
 * Splits the filter at each "|" and turns every pair of description and patterns into one Qt
 * filter.
 */
#include "FileFilter.h"

QStringList qtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // A last description without patterns is left out.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*")) {
                pattern = QStringLiteral("*");
            }
        }
        QString description = parts.at(i);
        // Qt reads the patterns from the last parentheses of the text, so drop the ones shown.
        const int open = description.lastIndexOf(QLatin1Char('('));
        // "All Files (*.*)" is cut to "All Files" and ends up as "All Files (*)". A description
        // that is nothing but parentheses is kept whole.
        if (open > 0 && description.endsWith(QLatin1Char(')'))) {
            description = description.left(open).trimmed();
        }
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}
