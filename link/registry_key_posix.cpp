#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "link/registry_key.h"
#include "link/registry_store.h"

namespace zevido {

std::unique_ptr<QSettings> OpenUserStore() {
    return std::make_unique<QSettings>(CRegistryKey::StoreFile(), QSettings::IniFormat);
}

// QSettings replaces its file by renaming a new one over it, which a
// read-only file does not stop; and a value that could not be written stays
// in its process-wide cache, where the next read would find it as if stored.
// So the file is asked first.
bool StoreWritable() {
    const QString path = CRegistryKey::StoreFile();
    if (QFileInfo::exists(path)) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite);
    }
    QFileInfo dir(QFileInfo(path).absolutePath());
    while (!dir.exists() && !dir.isRoot()) dir = QFileInfo(dir.absolutePath());
    return dir.isDir() && dir.isWritable();
}

QString CRegistryKey::StoreLocation() {
    return StoreFile();
}

QString CRegistryKey::StoreFile() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/zevido/registry.ini");
}

}  // namespace zevido
