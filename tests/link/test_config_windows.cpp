#include <QDir>
#include <QSettings>

#include "tests/link/test_env.h"

namespace zevido::test {

namespace {
const QString kTestsKey = QStringLiteral("Software\\zevido-tests");

// Named after the private folder, so that tests running side by side never
// share a root.
QString RootName(const QTemporaryDir& folder) {
    return QDir(folder.path()).dirName();
}
}  // namespace

TestConfig::TestConfig() {
    Override("ZEVIDO_REGISTRY_ROOT", kTestsKey + QLatin1Char('\\') + RootName(m_folder));
}

TestConfig::~TestConfig() {
    QSettings tests(QStringLiteral("HKEY_CURRENT_USER\\") + kTestsKey, QSettings::NativeFormat);
    tests.remove(RootName(m_folder));
    Restore();
}

}  // namespace zevido::test
