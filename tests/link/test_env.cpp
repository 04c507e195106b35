/*
 * Gives a test its own settings store, and waits that stretch with the load of the machine.
 * Override remembers the old state of an environment variable and Restore puts it back, so Restore
 * must run after Override and before the object goes. The write helpers and Read work on the key
 * VURUDARE below Software. Both waits share the loop in Pump, but only PumpUntil lengthens its
 * limit through Patient.
 */
#include "tests/link/test_env.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

#include "link/registry_key.h"
#include "link/registry_store.h"

namespace zevido::test {

void TestConfig::Override(const char* variable, const QString& value) {
    m_variable = variable;
    // qgetenv gives an empty array both for an unset variable and for an empty one. This flag
    // keeps the two apart, so that Restore unsets only what was not there before.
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
    // An empty optional means that the key did not open; it does not tell whether the value
    // exists.
    if (!key.OpenKey(QStringLiteral("Software\\VURUDARE"))) return std::nullopt;
    return key.ReadString(name);
}

namespace {

// The sanitizer's own share: its checks make every step slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSanitizerSlowdown = 2;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kSanitizerSlowdown = 2;
#else
constexpr double kSanitizerSlowdown = 1;
#endif
#else
constexpr double kSanitizerSlowdown = 1;
#endif

void Pump(const std::function<bool()>& done, qint64 ms, bool* finished) {
    QElapsedTimer clock;
    clock.start();
    *finished = done();
    // The condition was asked once before the loop, so one that already holds passes even with a
    // limit of 0. The clock is read between rounds only, so a slow event handler can overrun the
    // limit.
    while (!*finished && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        *finished = done();
    }
}

}  // namespace

double MachineSlowness() {
    // A load of 0.5 per core under AddressSanitizer gives (1 + 0.5) * 2 = 3; a load of 9 without
    // it gives 10, cut to 8.
    return std::clamp((1 + LoadPerCore()) * kSanitizerSlowdown, 1.0, 8.0);
}

int Patient(int ms) {
    return static_cast<int>(std::ceil(ms * MachineSlowness()));
}

bool PumpUntil(const std::function<bool()>& done, int ms) {
    bool finished = false;
    Pump(done, Patient(ms), &finished);
    return finished;
}

void PumpFor(int ms) {
    bool finished = false;
    Pump([] { return false; }, ms, &finished);
}

}  // namespace zevido::test
