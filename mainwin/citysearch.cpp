#include "mainwin/citysearch.h"

#include <array>

namespace mainwin {

CitySearch::CitySearch(const QStringList& entries) { setEntries(entries); }

void CitySearch::setEntries(const QStringList& entries) {
    folded_.clear();
    folded_.reserve(entries.size());
    for (const QString& e : entries) folded_ << fold(e);
}

QString CitySearch::fold(const QString& text) {
    const QString d = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing) out += c.toCaseFolded();
    return out;
}

std::vector<int> CitySearch::find(const QString& typed, int limit) const {
    const QString t = fold(typed.trimmed());
    std::array<std::vector<int>, 3> ranks;
    if (t.isEmpty() || limit <= 0) return {};
    for (int i = 0; i < folded_.size(); ++i) {
        const QString& e = folded_[i];
        qsizetype at = e.indexOf(t);
        if (at < 0) continue;
        if (at == 0) {
            ranks[0].push_back(i);
            continue;
        }
        // A word start: after a space, comma, hyphen, bracket or other non-letter.
        int rank = 2;
        for (; at > 0; at = e.indexOf(t, at + 1))
            if (!e[at - 1].isLetterOrNumber()) {
                rank = 1;
                break;
            }
        if (ranks[0].size() < size_t(limit)) ranks[rank].push_back(i);
    }
    std::vector<int> out;
    for (const auto& r : ranks)
        for (int i : r) {
            if (int(out.size()) == limit) return out;
            out.push_back(i);
        }
    return out;
}

}  // namespace mainwin
