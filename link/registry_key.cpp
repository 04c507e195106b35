#include "link/registry_key.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace zevido {

namespace {
#ifdef Q_OS_WIN
std::unique_ptr<QSettings> OpenStore(const QString& path) {
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + path,
                                       QSettings::NativeFormat);
}
#else
std::unique_ptr<QSettings> OpenStore(const QString&) {
    auto settings = std::make_unique<QSettings>(CRegistryKey::StoreFile(), QSettings::IniFormat);
    return settings;
}
#endif

#ifdef Q_OS_WIN
bool StoreWritable() {
    return true;  // the registry reports its own refusals
}
#else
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
#endif

QString Group(const QString& path) {
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Every user profile has "Software"; below it, a key exists once something
// was written to it.
bool KeyExists(QSettings& store, const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return !store.allKeys().isEmpty() || !store.childGroups().isEmpty();
#else
    if (path.compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0) return true;
    store.beginGroup(Group(path));
    bool exists = !store.childKeys().isEmpty() || !store.childGroups().isEmpty();
    store.endGroup();
    return exists;
#endif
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

QString CRegistryKey::StoreLocation() {
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\VURUDARE");
#else
    return StoreFile();
#endif
}

QString CRegistryKey::StoreFile() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/zevido/registry.ini");
}

CRegistryKey::CRegistryKey() = default;
CRegistryKey::~CRegistryKey() {
    Close();
}

bool CRegistryKey::OpenKey(const QString& path) {
    if (!m_open) return false;
    QString full = Join(m_path, path);
    std::unique_ptr<QSettings> store = OpenStore(full);
    if (!KeyExists(*store, full)) return false;
    m_path = full;
    m_settings = std::move(store);
    return true;
}

bool CRegistryKey::CreateKey(const QString& name) {
    if (!m_open) return false;
    m_path = Join(m_path, name);
    m_settings = OpenStore(m_path);
    return m_settings->status() == QSettings::NoError;
}

std::optional<QString> CRegistryKey::ReadString(const QString& name, int bufferBytes) {
    if (!m_open || !m_settings) return std::nullopt;
#ifdef Q_OS_WIN
    QString key = name;
#else
    QString key = Group(m_path) + QLatin1Char('/') + name;
#endif
    QVariant value = m_settings->value(key);
    if (!value.isValid()) return std::nullopt;
    return CutToBytes(value.toString(), bufferBytes > 0 ? bufferBytes - 1 : 0);
}

bool CRegistryKey::WriteString(const QString& name, const QString& text) {
    if (!m_open || !m_settings) return false;
#ifdef Q_OS_WIN
    QString key = name;
#else
    QString key = Group(m_path) + QLatin1Char('/') + name;
#endif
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
