/*
 * Sorts port names by group, then by the text before the trailing digits, then by the number.
 */
#include "link/port_names.h"

#include <QRegularExpression>
#include <algorithm>

namespace zevido {

namespace {
int GroupOf(const QString& name) {
    if (name.startsWith(QLatin1String("ttyUSB"))) return 0;
    if (name.startsWith(QLatin1String("ttyACM"))) return 1;
    return 2;
}

// Splits "ttyS10" into ("ttyS", 10) so that ttyS2 sorts before ttyS10.
std::pair<QString, int> SplitNumber(const QString& name) {
    // The lazy first part leaves the whole run of digits to the second: "ttyS10" gives 10, not 0.
    static const QRegularExpression trailing(QStringLiteral("^(.*?)(\\d+)$"));
    QRegularExpressionMatch m = trailing.match(name);
    // With -1, a name without digits sorts before its numbered siblings.
    if (!m.hasMatch()) return {name, -1};
    return {m.captured(1), m.captured(2).toInt()};
}
}  // namespace

QStringList OrderPortNames(QStringList names) {
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        int ga = GroupOf(a), gb = GroupOf(b);
        if (ga != gb) return ga < gb;
        auto sa = SplitNumber(a), sb = SplitNumber(b);
        if (sa.first != sb.first) return sa.first < sb.first;
        return sa.second < sb.second;
    });
    return names;
}

}  // namespace zevido
