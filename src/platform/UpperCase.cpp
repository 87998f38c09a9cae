#include "UpperCase.h"

QString ansiUpper(const QString &text)
{
    QString upper(text);
    QChar *out = upper.data();
    const qsizetype length = upper.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t unit = out[i].unicode();
        if (unit < 0x80) {
            // Plain ASCII is almost every document's bulk; keep it off the Unicode tables.
            if (unit >= u'a' && unit <= u'z') {
                out[i] = QChar(char16_t(unit - (u'a' - u'A')));
            }
            continue;
        }
        if (QChar::isHighSurrogate(unit) && i + 1 < length && out[i + 1].isLowSurrogate()) {
            const char32_t upperCode
                = QChar::toUpper(QChar::surrogateToUcs4(unit, out[i + 1].unicode()));
            // A code point whose upper case would change the length keeps its own case.
            if (QChar::requiresSurrogates(upperCode)) {
                out[i] = QChar(QChar::highSurrogate(upperCode));
                out[i + 1] = QChar(QChar::lowSurrogate(upperCode));
            }
            ++i;
            continue;
        }
        const char32_t upperCode = QChar::toUpper(char32_t(unit));
        if (!QChar::requiresSurrogates(upperCode)) {
            out[i] = QChar(char16_t(upperCode));
        }
    }
    return upper;
}
