/*
 * Streams the XML once, gathering context, source and comment into a pending message that its
 * translation element completes and appends.
 */
#include "i18n/ts_messages.h"

#include <QFile>
#include <QXmlStreamReader>

namespace zevido {

bool ReadTsMessages(const QString& path, QList<TsMessage>* messages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    bool sawTs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            sawTs = true;
        } else if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name") && message.context.isNull()) {
            // Read only while the pending message has no context, so a name element inside a
            // message cannot replace it.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage{};
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = type.isEmpty();
            // Plural forms are child elements: their texts are joined, where the default mode
            // would raise a parse error.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages->append(message);
            // The context is null again, so the next context's name is read.
            message = TsMessage{};
        }
    }
    // On false, messages appended before the error stay in the list.
    return sawTs && !xml.hasError();
}

}  // namespace zevido
