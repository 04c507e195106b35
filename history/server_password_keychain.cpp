// The keyring through QtKeychain (Debian: qtkeychain-qt6-dev).
#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include "history/server_password.h"

namespace zevido {

namespace {
const QString kService = QStringLiteral("zevido shared history");

// Runs a job to its end; a job that never started counts as failed.
bool RunJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    // A keyring that is not there must fail, not fall back to a file in the
    // clear.
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}
}  // namespace

bool BuiltWithKeyring() {
    return true;
}

std::optional<QString> ReadServerPassword(const QString& address) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(address);
    if (!RunJob(job)) return std::nullopt;
    return job.textData();
}

bool StoreServerPassword(const QString& address, const QString& password, QString* why) {
    bool ok = false;
    QString error;
    if (password.isEmpty()) {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(address);
        ok = RunJob(job) || job.error() == QKeychain::EntryNotFound;
        error = job.errorString();
    } else {
        QKeychain::WritePasswordJob job(kService);
        job.setKey(address);
        job.setTextData(password);
        ok = RunJob(job);
        error = job.errorString();
    }
    if (!ok && why)
        *why = QCoreApplication::translate("zevido::ServerPassword",
                                           "系统密钥环不可用（%1），密码没有保存")
                   .arg(error);
    return ok;
}

}  // namespace zevido
