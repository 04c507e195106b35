/*
 * Finds out why an existing device would not open. The name is resolved to the real device node,
 * then tested for read and write access by this user. Without access the reason is permission, and
 * the group that would grant it is looked up; with access the device is taken as busy, and /proc
 * is searched for the processes that hold it. The facts are filled in step by step, so an early
 * return leaves the later ones at their defaults.
 */
#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <fstream>

#include "link/port_access_check.h"
#include "link/serial_group_check.h"

namespace zevido {

namespace {
std::string UserName() {
    if (const passwd* entry = getpwuid(geteuid())) return entry->pw_name;
    return {};
}

// The device's own group where it lets its members read and write, else the
// group that owns the system's serial ports.
std::string AccessGroup(const struct stat& st) {
    // Both bits are needed: mode 0660 passes, while 0640 would give members reading only. A group
    // id without a name also falls through to the serial group.
    if ((st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP))
        if (const group* entry = getgrgid(st.st_gid)) return entry->gr_name;
    return GatherSerialGroupFacts().deviceGroupName;
}

// Processes with the device open, as far as /proc lets this user see.
std::vector<PortHolder> Holders(const std::string& device) {
    std::vector<PortHolder> holders;
    DIR* proc = opendir("/proc");
    if (!proc) return holders;
    while (const dirent* entry = readdir(proc)) {
        const std::string pid = entry->d_name;
        // /proc also holds entries such as "self" and "meminfo"; only names made of digits are
        // processes, and std::stoi below relies on that.
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string fdFolder = "/proc/" + pid + "/fd";
        DIR* fds = opendir(fdFolder.c_str());
        if (!fds) continue;  // another user's process
        bool holds = false;
        while (const dirent* fd = readdir(fds)) {
            char target[512];
            const std::string link = fdFolder + "/" + fd->d_name;
            const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
            // readlink writes no terminating zero, so the comparison is bounded by `n`. Entries
            // that are no links, such as "." and "..", give -1 and are passed over.
            if (n > 0 &&
                device.compare(0, std::string::npos, target, static_cast<size_t>(n)) == 0) {
                holds = true;
                break;
            }
        }
        closedir(fds);
        if (!holds) continue;
        PortHolder holder;
        holder.pid = std::stoi(pid);
        std::ifstream comm("/proc/" + pid + "/comm");
        std::getline(comm, holder.name);
        holders.push_back(holder);
    }
    closedir(proc);
    return holders;
}
}  // namespace

PortAccessFacts GatherPortAccessFacts(const QString& device) {
    PortAccessFacts facts;
    facts.device = device.toStdString();
    // The links under /proc name the real node; an alias such as a udev symlink would match no
    // holder. The given name stays in `facts.device` for the text.
    const QString resolved = QFileInfo(device).canonicalFilePath();
    const std::string path = (resolved.isEmpty() ? device : resolved).toStdString();
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return facts;
    facts.user = UserName();
    facts.modemLike =
        QFileInfo(QString::fromStdString(path)).fileName().startsWith(QLatin1String("ttyACM"));
    if (access(path.c_str(), R_OK | W_OK) != 0) {
        facts.reason = PortAccessFacts::Reason::Permission;
        facts.group = AccessGroup(st);
        return facts;
    }
    facts.reason = PortAccessFacts::Reason::Busy;
    facts.holders = Holders(path);
    return facts;
}

}  // namespace zevido
