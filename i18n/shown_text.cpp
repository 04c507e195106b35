#include "i18n/shown_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <string>

#include "core/params/text_table.h"

namespace zevido {

QString ShownText(int id) {
    const std::string text = TextById(id);
    if (text.empty()) return QString();
    // The id tells apart the many ids that share one text ("备用").
    const QByteArray disambiguation = QByteArray::number(id);
    return QCoreApplication::translate("TextTable", text.c_str(), disambiguation.constData());
}

QString ShownStatusText(const char* text) {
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
