/*
 * Keeps the link, device, shared history and network port settings as text values under one key of
 * the user's store. Each load or store opens its own CRegistryKey and drops it on return, so the
 * calls share no state in memory. Loading turns a missing key into nothing or into empty settings,
 * without an error text. Storing reaches the key by way of Software and on failure returns false,
 * with a message in why when the caller passed one.
 */
#include "link/settings_store.h"

#include <QCoreApplication>

#include "core/wire/line_address.h"
#include "link/registry_key.h"

namespace zevido {

namespace {
const QString kKeyPath = QStringLiteral("Software\\VURUDARE");

// The location in the text is a file path or a registry key, depending on the platform.
QString UnwritableText() {
    return QCoreApplication::translate("zevido::SettingsStore",
                                       "设置未能保存：无法写入 %1（文件只读、没有权限或磁盘已满）")
        .arg(CRegistryKey::StoreLocation());
}

// Keeps a missing value apart from an empty one: the first gives nullopt, the second an empty
// string.
std::optional<std::string> Read(CRegistryKey& key, const char* name) {
    std::optional<QString> value = key.ReadString(QString::fromLatin1(name));
    if (!value) return std::nullopt;
    return value->toStdString();
}
}  // namespace

std::optional<LinkSettings> LoadLinkSettings() {
    CRegistryKey key;
    // The key may exist through another value alone, such as comnet3; then the five reads below
    // give nothing and DecodeLinkSettings gets a StoredLinkValues without any text.
    if (!key.OpenKey(kKeyPath)) return std::nullopt;
    StoredLinkValues stored;
    stored.comwhole = Read(key, "comwhole");
    stored.combaud = Read(key, "combaud");
    stored.comdoorbaud = Read(key, "comdoorbaud");
    stored.specialcode = Read(key, "specialcode");
    stored.fastline = Read(key, "fastline");
    key.Close();
    return DecodeLinkSettings(stored);
}

bool StoreLinkSettings(const LinkSettings& settings, QString* why) {
    // Returns false itself, so that a refusal is a single return statement; why may be null.
    auto fail = [why](const QString& text) {
        if (why) *why = text;
        return false;
    };
    // This check and the next come before the key is touched, so refused settings leave the stored
    // ones as they were.
    std::optional<std::string> whole = EncodeComWhole(settings);
    if (!whole)
        return fail(QCoreApplication::translate("zevido::SettingsStore", "端口 COM%1 无法保存")
                        .arg(settings.port));
    if (settings.specialCode == '\0')
        return fail(QCoreApplication::translate("zevido::SettingsStore", "专用码不能为空"));
    const QString unwritable = UnwritableText();
    CRegistryKey key;
    // OpenKey takes Software as present at all times, and CreateKey then moves to the subkey
    // whether or not it holds a value yet. OpenKey on the full path would fail for a user who has
    // stored nothing.
    if (!key.OpenKey(QStringLiteral("Software")) || !key.CreateKey(QStringLiteral("VURUDARE")))
        return fail(unwritable);
    key.WriteString(QStringLiteral("comwhole"), QString::fromStdString(*whole));
    key.WriteString(QStringLiteral("combaud"), QString::number(settings.elevatorBaud));
    key.WriteString(QStringLiteral("comdoorbaud"), QString::number(settings.doorBaud));
    key.WriteString(QStringLiteral("specialcode"),
                    QString(QChar::fromLatin1(settings.specialCode)));
    if (!key.WriteString(QStringLiteral("fastline"),
                         settings.fastLine ? QStringLiteral("1") : QStringLiteral("0")))
        return fail(unwritable);
    return true;
}

bool StoreDeviceForPort(int portNumber, const QString& device, QString* why) {
    CRegistryKey key;
    // The chain stops at the first step that fails. The number is part of the value's name, so
    // port 3 is kept as comdev3 beside the devices of other ports.
    if (key.OpenKey(QStringLiteral("Software")) && key.CreateKey(QStringLiteral("VURUDARE")) &&
        key.WriteString(QStringLiteral("comdev%1").arg(portNumber), device))
        return true;
    if (why)
        *why = QCoreApplication::translate(
                   "zevido::SettingsStore",
                   "设置未能保存：无法写入 %1（文件只读、没有权限或磁盘已满）")
                   .arg(CRegistryKey::StoreLocation());
    return false;
}

// A missing key, a missing value or an empty one gives nothing and leaves refused alone; only a
// path over the limit fills it, so the caller can tell a bad setting from none.
std::optional<QString> StoredDeviceForPort(int portNumber, QString* refused) {
    CRegistryKey key;
    if (!key.OpenKey(kKeyPath)) return std::nullopt;
    const QString name = QStringLiteral("comdev%1").arg(portNumber);
    // One byte more than a path can hold tells a longer value apart.
    std::optional<QString> device = key.ReadString(name, kMaxDevicePathBytes + 2);
    if (!device || device->isEmpty()) return std::nullopt;
    if (device->toUtf8().size() > kMaxDevicePathBytes) {
        if (refused)
            *refused =
                QCoreApplication::translate("zevido::SettingsStore",
                                            "设置中的设备名 %1 超过 %2 字节，不是有效的设备路径")
                    .arg(name)
                    .arg(kMaxDevicePathBytes);
        return std::nullopt;
    }
    return device;
}

SharedHistorySettings LoadSharedHistorySettings() {
    SharedHistorySettings settings;
    CRegistryKey key;
    if (!key.OpenKey(kKeyPath)) return settings;
    // Blanks around the text are dropped, so a value of blanks alone counts as empty, like a
    // missing one.
    settings.address = key.ReadString(QStringLiteral("historyserver")).value_or(QString()).trimmed();
    settings.engineer = key.ReadString(QStringLiteral("engineer")).value_or(QString()).trimmed();
    return settings;
}

bool StoreSharedHistorySettings(const SharedHistorySettings& settings, QString* why) {
    // The store keeps 127 characters of a value: a longer one would come
    // back cut, another address or name.
    constexpr int kLongest = 127;
    // The trimmed lengths are measured because the trimmed text is what gets written: 127 letters
    // and a trailing blank pass, 128 letters do not.
    if (settings.address.trimmed().size() > kLongest || settings.engineer.trimmed().size() > kLongest) {
        if (why)
            *why = QCoreApplication::translate("zevido::SettingsStore",
                                               "地址和姓名最多 %1 个字符")
                       .arg(kLongest);
        return false;
    }
    CRegistryKey key;
    if (key.OpenKey(QStringLiteral("Software")) && key.CreateKey(QStringLiteral("VURUDARE")) &&
        key.WriteString(QStringLiteral("historyserver"), settings.address.trimmed()) &&
        key.WriteString(QStringLiteral("engineer"), settings.engineer.trimmed()))
        return true;
    if (why)
        *why = QCoreApplication::translate(
                   "zevido::SettingsStore",
                   "设置未能保存：无法写入 %1（文件只读、没有权限或磁盘已满）")
                   .arg(CRegistryKey::StoreLocation());
    return false;
}

namespace {
// StoreNetworkPort goes through the numbers from the first to the last of these, both included.
constexpr int kFirstComNumber = 1;
constexpr int kLastComNumber = 14;

QString NetworkValueName(int portNumber) {
    return QStringLiteral("comnet%1").arg(portNumber);
}
}  // namespace

// The address is parsed again on reading, since the store can be changed from outside; one that
// does not parse counts as no network port.
std::optional<QString> StoredNetworkPort(int portNumber) {
    CRegistryKey key;
    if (!key.OpenKey(kKeyPath)) return std::nullopt;
    std::optional<QString> address = key.ReadString(NetworkValueName(portNumber));
    if (!address || !ParseNetworkAddress(address->toStdString())) return std::nullopt;
    return address;
}

// Makes portNumber the one network port: with comnet5 set, storing an address for port 3 writes
// comnet3 and empties comnet5. An empty address skips the check and empties them all. The number
// must lie between kFirstComNumber and kLastComNumber, because the address is written when the
// loop reaches it.
bool StoreNetworkPort(int portNumber, const QString& address, QString* why) {
    auto fail = [why](const QString& text) {
        if (why) *why = text;
        return false;
    };
    if (!address.isEmpty() &&
        (address.size() > kMaxNetworkAddressChars || !ParseNetworkAddress(address.toStdString())))
        return fail(QCoreApplication::translate("zevido::SettingsStore",
                                                "网络地址 %1 无效，或长于 %2 个字符")
                        .arg(address)
                        .arg(kMaxNetworkAddressChars));
    CRegistryKey key;
    if (!key.OpenKey(QStringLiteral("Software")) || !key.CreateKey(QStringLiteral("VURUDARE")))
        return fail(UnwritableText());
    // Stays true until a write fails; the loop goes on after a failure, so the remaining numbers
    // are still handled.
    bool written = true;
    for (int n = kFirstComNumber; n <= kLastComNumber; ++n) {
        const QString name = NetworkValueName(n);
        if (n == portNumber && !address.isEmpty()) {
            written = key.WriteString(name, address) && written;
        } else if (key.ReadString(name).value_or(QString()).size() > 0) {
            // Emptied, not removed: the store has no removal, and an empty
            // value names no network port.
            written = key.WriteString(name, QString()) && written;
        }
    }
    if (!written) return fail(UnwritableText());
    return true;
}

}  // namespace zevido
