#include "tests/link/test_env.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "link/registry_key.h"
#include "link/registry_store.h"

namespace zevido::test {

void TestConfig::Override(const char* variable, const QString& value) {
    m_variable = variable;
    m_hadPrevious = qEnvironmentVariableIsSet(variable);
    m_previous = qgetenv(variable);
    qputenv(variable, value.toLocal8Bit());
}

void TestConfig::Restore() {
    if (m_hadPrevious) {
        qputenv(m_variable.constData(), m_previous);
    } else {
        qunsetenv(m_variable.constData());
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
    OpenUserStore()->setValue(QStringLiteral("Software/VURUDARE/") + name, value);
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
