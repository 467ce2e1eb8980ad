#include "tools/soak/textcheck.h"

#include <QRegularExpression>

namespace soak {

namespace {

bool Separator(QChar c) {
    static const QString kSeparators = QStringLiteral(".,:\u00B0'\"\u2032\u2033hms");
    return kSeparators.contains(c);
}

// Whether the number starting at `from` (just after a sign) has digits, all 0.
bool AllZeros(const QString& t, qsizetype from) {
    if (from >= t.size() || !(t[from].isDigit() || (t[from] == u'.' && from + 1 < t.size() && t[from + 1].isDigit())))
        return false;
    bool digits = false;
    for (qsizetype i = from; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit()) {
            if (c != u'0') return false;
            digits = true;
        } else if (c == u' ' && i > from && !t[i - 1].isDigit() && t[i - 1] != u' ') {
            // After a unit ("-0h 30m", "-00\u00B0 12'") the value goes on.
            qsizetype j = i;
            while (j < t.size() && t[j] == u' ') ++j;
            if (j == t.size() || !t[j].isDigit()) break;
            i = j - 1;
        } else if (!Separator(c)) {
            break;
        }
    }
    return digits;
}

}  // namespace

QString TextFault(const QString& text, qsizetype* at) {
    static const QRegularExpression kNaN(QStringLiteral("(?<![A-Za-z])nan(?![A-Za-z])"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kInf(QStringLiteral("(?<![A-Za-z])inf(inity)?(?![A-Za-z])"),
                                         QRegularExpression::CaseInsensitiveOption);
    qsizetype ignored = 0;
    qsizetype& where = at ? *at : ignored;
    if (const QRegularExpressionMatch m = kNaN.match(text); m.hasMatch()) {
        where = m.capturedStart();
        return QStringLiteral("NaN");
    }
    if (const QRegularExpressionMatch m = kInf.match(text); m.hasMatch()) {
        where = m.capturedStart();
        return QStringLiteral("infinity");
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'-' && text[i] != QChar(0x2212)) continue;
        if (i > 0 && text[i - 1].isLetterOrNumber()) continue;
        if (AllZeros(text, i + 1)) {
            where = i;
            return QStringLiteral("negative zero");
        }
    }
    return {};
}

}  // namespace soak
