/*
 * Points the per-user store at the temporary folder while a TestConfig lives, and can make the
 * store's file unwritable, through its permissions or through a folder at its path.
 */
#include <QDir>
#include <QFile>

#include "link/registry_key.h"
#include "tests/link/test_env.h"

namespace zevido::test {

TestConfig::TestConfig() {
    Override("XDG_CONFIG_HOME", m_folder.path());
}

TestConfig::~TestConfig() {
    Restore();
}

bool TestConfig::MakeUnwritable(Unwritable how) {
    const QString path = CRegistryKey::StoreFile();
    if (how == Unwritable::ReadOnlyFile) {
        if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup))
            return false;
    } else {
        // The file has to go first: mkpath cannot make a folder where a file of that name stands.
        QFile::remove(path);
        if (!QDir().mkpath(path)) return false;
    }
    // The check that counts: can this user still write there?
    QFile probe(path);
    const bool writable = probe.open(QIODevice::Append);
    return !writable;
}

}  // namespace zevido::test
