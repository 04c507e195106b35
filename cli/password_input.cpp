#include "cli/password_input.h"

#include <QFile>
#include <QFileInfo>

#include "cli/cli_files.h"

namespace zevido::cli {

namespace {
// A password is a few digits: a long first line is no password file, and is
// not read further.
constexpr qint64 kLongestLine = 1024;
}  // namespace

std::optional<std::string> ReadPasswordFile(const std::string& path, std::string* why) {
    const QString name = QString::fromStdString(path);
    if (const QString refusal = ReadRefusal(QFileInfo(name)); !refusal.isEmpty()) {
        *why = refusal.toStdString();
        return std::nullopt;
    }
    // Not only a plain file: a pipe (a shell's <(...)) serves as well.
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString().toStdString();
        return std::nullopt;
    }
    QByteArray line = file.readLine(kLongestLine);
    if (file.error() != QFileDevice::NoError) {
        *why = file.errorString().toStdString();
        return std::nullopt;
    }
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return line.toStdString();
}

}  // namespace zevido::cli
