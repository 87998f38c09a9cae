/*
 * Doubles each ampersand in a copy: "A&B" becomes "A&&B".
 */
#include "MenuText.h"

QString literalMenuText(const QString &text)
{
    QString literal = text;
    return literal.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
