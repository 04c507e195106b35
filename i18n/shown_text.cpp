#include "i18n/shown_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <string>

#include "pages/params/text_table.h"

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

QString ShownBitLabel(const std::string& label) {
    if (label.empty()) return QString();
    return QCoreApplication::translate("BitLabels", label.c_str());
}

}  // namespace zevido
