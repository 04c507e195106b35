/*
 * Opens the store as QSettings in native format, rooted at the current user's registry hive or at
 * a key below it.
 */
#include "link/registry_key.h"
#include "link/registry_store.h"

namespace zevido {

std::unique_ptr<QSettings> OpenUserStore() {
    QString root = QStringLiteral("HKEY_CURRENT_USER");
    const QString standIn = qEnvironmentVariable("ZEVIDO_REGISTRY_ROOT");
    // With the variable set to Software\Test, the root becomes HKEY_CURRENT_USER\Software\Test.
    if (!standIn.isEmpty()) root += QLatin1Char('\\') + standIn;
    return std::make_unique<QSettings>(root, QSettings::NativeFormat);
}

bool StoreWritable() {
    return true;  // the registry reports its own refusals
}

QString CRegistryKey::StoreLocation() {
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\VURUDARE");
}

QString CRegistryKey::StoreFile() {
    return {};
}

}  // namespace zevido
