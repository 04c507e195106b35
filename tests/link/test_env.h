#pragma once
// Test surroundings for everything that opens the link: a private settings
// store and event loop helpers.

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace zevido::test {

// A private per-user store for the test's lifetime: $XDG_CONFIG_HOME in a
// temporary folder; on Windows a registry root of its own
// (ZEVIDO_REGISTRY_ROOT), removed afterwards, so that no test ever reads or
// writes the user's real settings.
class TestConfig {
public:
    TestConfig();
    ~TestConfig();
    TestConfig(const TestConfig&) = delete;
    TestConfig& operator=(const TestConfig&) = delete;

    // Writes the link settings as the settings dialog would; an empty door
    // baud is not written at all.
    void WriteSettings(const QString& comwhole, const QString& combaud, const QString& comdoorbaud,
                       const QString& specialcode);
    // Points COMn at a device (`comdev<n>`).
    void SetDevice(int port, const QString& device);
    // Writes a value of the key as a hand-edited file could hold it, of any
    // length.
    void WriteRaw(const QString& name, const QString& value);
    // Ways the store's file becomes impossible to write (systems without a
    // registry); false when this user can still write it (root writes a
    // read-only file).
    enum class Unwritable { ReadOnlyFile, FolderInItsPlace };
    bool MakeUnwritable(Unwritable how);
    std::optional<QString> Read(const QString& name) const;
    QString Folder() const { return m_folder.path(); }

private:
    // Points the store at the private one through an environment variable,
    // and puts back what was there.
    void Override(const char* variable, const QString& value);
    void Restore();

    QTemporaryDir m_folder;
    QByteArray m_variable;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// How many times longer than on an idle machine a wait of this process may
// take now: 1 plus the 1-minute load average per core (another build or
// suite beside this one), doubled under AddressSanitizer; 1 to 8.
double MachineSlowness();
// `ms` stretched by MachineSlowness(): for a deadline or a bound that a busy
// machine, and not a fault, can overrun.
int Patient(int ms);
// The 1-minute load average per core; 0 where the system keeps none.
double LoadPerCore();

// Runs the event loop until `done`, or until Patient(ms) pass; true when done.
bool PumpUntil(const std::function<bool()>& done, int ms);
// Runs the event loop for `ms` (exactly: what happens in a span of time).
void PumpFor(int ms);

}  // namespace zevido::test
