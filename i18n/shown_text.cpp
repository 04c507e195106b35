/*
 * Looks up the core's texts in the current translation just before they are shown. Each kind of
 * text has its own translation context, and the source text is the key, so a text without a
 * translation is shown as it is. Table texts go by id; a fault text arrives as plain text and is
 * first traced back to its id.
 */
#include "i18n/shown_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <string>

#include "core/params/fault_text_id.h"
#include "core/params/text_table.h"

namespace zevido {

QString ShownText(int id) {
    const std::string text = TextById(id);
    if (text.empty()) return QString();
    // The id tells apart the many ids that share one text ("备用").
    const QByteArray disambiguation = QByteArray::number(id);
    return QCoreApplication::translate("TextTable", text.c_str(), disambiguation.constData());
}

namespace {
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For "  a b " the first kept position is 2 and the last 4, so 4 - 2 + 1 = 3 characters stay.
    // Only spaces are cut.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

QString ShownFaultText(const std::string& code, int boardType, const std::string& kept) {
    const bool digits =
        code.size() == 2 && code[0] >= '0' && code[0] <= '9' && code[1] >= '0' && code[1] <= '9';
    // "32" gives 3 * 10 + 2 = 32. A code of another shape, or an empty text, is shown as kept.
    if (digits && !kept.empty()) {
        const int n = (code[0] - '0') * 10 + (code[1] - '0');
        for (const bool longForm : {true, false}) {
            const std::optional<int> id = FaultTextId(n, boardType, longForm);
            // The comparison uses the untranslated entry, since `kept` is untranslated too. The
            // long form is tried first and wins when both match.
            if (id && Trimmed(TextById(*id)) == kept) return ShownText(*id).trimmed();
        }
    }
    return QString::fromStdString(kept);
}

QString ShownStatusText(const char* text) {
    // Null is caught here, before the pointer is read.
    if (!text || !*text) return QString();
    return QCoreApplication::translate("StatusTexts", text);
}

namespace {
QString ShownIn(const char* context, const std::string& text) {
    if (text.empty()) return QString();
    return QCoreApplication::translate(context, text.c_str());
}
}  // namespace

QString ShownBitLabel(const std::string& label) {
    return ShownIn("BitLabels", label);
}

QString ShownShaftLabel(const std::string& label) {
    return ShownIn("ShaftItems", label);
}

QString ShownCommandMeaning(const std::string& meaning) {
    return ShownIn("CommandMeanings", meaning);
}

QString ShownTrafficText(const std::string& text) {
    return ShownIn("TrafficTexts", text);
}

QString ShownDisplayCode(const std::string& text) {
    return ShownIn("DisplayCodes", text);
}

}  // namespace zevido
