#include "tests/link/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "link/registry_key.h"

namespace zevido::test {

TestConfig::TestConfig()
    : m_previous(qgetenv("XDG_CONFIG_HOME")),
      m_hadPrevious(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", m_folder.path().toLocal8Bit());
}

TestConfig::~TestConfig() {
    if (m_hadPrevious) {
        qputenv("XDG_CONFIG_HOME", m_previous);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

void TestConfig::WriteSettings(const QString& comwhole, const QString& combaud,
                               const QString& comdoorbaud, const QString& specialcode) {
    CRegistryKey key;
    key.OpenKey(QStringLiteral("Software"));
    key.CreateKey(QStringLiteral("VURUDARE"));
    key.WriteString(QStringLiteral("comwhole"), comwhole);
    key.WriteString(QStringLiteral("combaud"), combaud);
    if (!comdoorbaud.isEmpty()) key.WriteString(QStringLiteral("comdoorbaud"), comdoorbaud);
    key.WriteString(QStringLiteral("specialcode"), specialcode);
}

void TestConfig::SetDevice(int port, const QString& device) {
    CRegistryKey key;
    key.OpenKey(QStringLiteral("Software"));
    key.CreateKey(QStringLiteral("VURUDARE"));
    key.WriteString(QStringLiteral("comdev%1").arg(port), device);
}

void TestConfig::WriteRaw(const QString& name, const QString& value) {
    QSettings file(CRegistryKey::StoreFile(), QSettings::IniFormat);
    file.setValue(QStringLiteral("Software/VURUDARE/") + name, value);
}

bool TestConfig::MakeUnwritable(Unwritable how) {
    const QString path = CRegistryKey::StoreFile();
    if (how == Unwritable::ReadOnlyFile) {
        if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup))
            return false;
    } else {
        QFile::remove(path);
        if (!QDir().mkpath(path)) return false;
    }
    // The check that counts: can this user still write there?
    QFile probe(path);
    const bool writable = probe.open(QIODevice::Append);
    return !writable;
}

std::optional<QString> TestConfig::Read(const QString& name) const {
    CRegistryKey key;
    if (!key.OpenKey(QStringLiteral("Software\\VURUDARE"))) return std::nullopt;
    return key.ReadString(name);
}

bool PumpUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

}  // namespace zevido::test
