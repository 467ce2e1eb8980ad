#include "tools/soak/textcheck.h"

#include <QRegularExpression>

namespace soak {

namespace {

// Whether the value after a minus sign, starting at `from`, is a zero: digits,
// all 0, with a decimal part of zeros. A value of several sexagesimal fields
// ("-00\u00B000'12\"", "-00:30", "-0h 30m") is not judged: a signed
// coordinate keeps its sign even where its shown fields are all 0.
bool NegativeZero(const QString& t, qsizetype i) {
    bool digits = false;
    auto zeros = [&] {
        for (; i < t.size() && t[i].isDigit(); ++i) {
            if (t[i] != u'0') return false;
            digits = true;
        }
        return true;
    };
    if (!zeros()) return false;
    if (i + 1 < t.size() && (t[i] == u'.' || t[i] == u',') && t[i + 1].isDigit()) {
        ++i;
        if (!zeros()) return false;
    }
    if (!digits) return false;
    static const QString kUnits = QStringLiteral(":\u00B0'\u2032hm");
    if (i < t.size() && kUnits.contains(t[i])) {
        qsizetype j = i + 1;
        while (j < t.size() && t[j] == u' ') ++j;
        if (j < t.size() && t[j].isDigit()) return false;
    }
    return true;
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
        if (NegativeZero(text, i + 1)) {
            where = i;
            return QStringLiteral("negative zero");
        }
    }
    return {};
}

}  // namespace soak
