#include "link/registry_key.h"

#include "link/registry_store.h"

namespace zevido {

namespace {
QString Group(const QString& path) {
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Every user profile has "Software"; below it, a key exists once something
// was written to it. Only the key's own values and subkeys are looked at: on
// Windows, "Software" alone holds thousands of keys.
bool KeyExists(QSettings& store, const QString& path) {
    if (path.compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0) return true;
    store.beginGroup(Group(path));
    bool exists = !store.childKeys().isEmpty() || !store.childGroups().isEmpty();
    store.endGroup();
    return exists;
}

QString Join(const QString& base, const QString& sub) {
    return base.isEmpty() ? sub : base + QLatin1Char('\\') + sub;
}

// One pass over the text: a stored value may be of any length (a damaged or
// hostile file), and it is read at every port open.
QString CutToBytes(const QString& text, int maxBytes) {
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes) return text;
    qsizetype end = maxBytes;
    // Back off over the continuation bytes (10xxxxxx) of a cut character.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    return QString::fromUtf8(utf8.constData(), end);
}
}  // namespace

CRegistryKey::CRegistryKey() = default;
CRegistryKey::~CRegistryKey() {
    Close();
}

bool CRegistryKey::OpenKey(const QString& path) {
    if (!m_open) return false;
    QString full = Join(m_path, path);
    std::unique_ptr<QSettings> store = OpenUserStore();
    if (!KeyExists(*store, full)) return false;
    m_path = full;
    m_settings = std::move(store);
    return true;
}

bool CRegistryKey::CreateKey(const QString& name) {
    if (!m_open) return false;
    m_path = Join(m_path, name);
    m_settings = OpenUserStore();
    return m_settings->status() == QSettings::NoError;
}

std::optional<QString> CRegistryKey::ReadString(const QString& name, int bufferBytes) {
    if (!m_open || !m_settings) return std::nullopt;
    const QString key = Group(m_path) + QLatin1Char('/') + name;
    QVariant value = m_settings->value(key);
    if (!value.isValid()) return std::nullopt;
    return CutToBytes(value.toString(), bufferBytes > 0 ? bufferBytes - 1 : 0);
}

bool CRegistryKey::WriteString(const QString& name, const QString& text) {
    if (!m_open || !m_settings) return false;
    const QString key = Group(m_path) + QLatin1Char('/') + name;
    if (!StoreWritable()) return false;
    m_settings->setValue(key, text.left(127));
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool CRegistryKey::Close() {
    if (m_settings) m_settings->sync();
    m_settings.reset();
    m_path.clear();
    m_open = false;
    return true;
}

}  // namespace zevido
