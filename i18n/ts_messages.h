#pragma once
// The messages of a Qt Linguist .ts file, as the translation checks read them.

#include <QList>
#include <QString>

namespace zevido {

struct TsMessage {
    QString context;
    QString source;
    QString comment;  // the disambiguation
    QString translation;
    bool finished = true;  // no type="unfinished" (nor vanished or obsolete)
};

// Every message of `path`; false when the file cannot be read or is not a
// well-formed .ts file.
bool ReadTsMessages(const QString& path, QList<TsMessage>* messages);

}  // namespace zevido
