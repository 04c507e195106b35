#include "link/settings_store.h"

#include "link/registry_key.h"

namespace zevido {

namespace {
const QString kKeyPath = QStringLiteral("Software\\VURUDARE");

std::optional<std::string> Read(CRegistryKey& key, const char* name) {
    std::optional<QString> value = key.ReadString(QString::fromLatin1(name));
    if (!value) return std::nullopt;
    return value->toStdString();
}
}  // namespace

std::optional<LinkSettings> LoadLinkSettings() {
    CRegistryKey key;
    if (!key.OpenKey(kKeyPath)) return std::nullopt;
    StoredLinkValues stored;
    stored.comwhole = Read(key, "comwhole");
    stored.combaud = Read(key, "combaud");
    stored.comdoorbaud = Read(key, "comdoorbaud");
    stored.specialcode = Read(key, "specialcode");
    key.Close();
    return DecodeLinkSettings(stored);
}

bool StoreLinkSettings(const LinkSettings& settings) {
    std::optional<std::string> whole = EncodeComWhole(settings);
    if (!whole || settings.specialCode == '\0') return false;
    CRegistryKey key;
    if (!key.OpenKey(QStringLiteral("Software")) || !key.CreateKey(QStringLiteral("VURUDARE")))
        return false;
    key.WriteString(QStringLiteral("comwhole"), QString::fromStdString(*whole));
    key.WriteString(QStringLiteral("combaud"), QString::number(settings.elevatorBaud));
    key.WriteString(QStringLiteral("comdoorbaud"), QString::number(settings.doorBaud));
    return key.WriteString(QStringLiteral("specialcode"),
                           QString(QChar::fromLatin1(settings.specialCode)));
}

std::optional<QString> StoredDeviceForPort(int portNumber) {
    CRegistryKey key;
    if (!key.OpenKey(kKeyPath)) return std::nullopt;
    std::optional<QString> device = key.ReadString(QStringLiteral("comdev%1").arg(portNumber));
    if (device && device->isEmpty()) return std::nullopt;
    return device;
}

}  // namespace zevido
