// A build without a keyring library keeps no password.
#include <QCoreApplication>

#include "history/server_password.h"

namespace zevido {

bool BuiltWithKeyring() {
    return false;
}

std::optional<QString> ReadServerPassword(const QString&) {
    return std::nullopt;
}

bool StoreServerPassword(const QString&, const QString& password, QString* why) {
    if (password.isEmpty()) return true;
    if (why)
        *why = QCoreApplication::translate("zevido::ServerPassword",
                                           "本程序没有系统密钥环支持，密码没有保存");
    return false;
}

}  // namespace zevido
