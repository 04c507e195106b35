/*
 * Collects the facts that tell whether the user may open serial devices: the groups the process
 * holds, the groups the account database lists, and the group that owns a device. Both lists are
 * needed because a session gets its groups at login: a user added to a group afterwards has it in
 * the database but not in the running process. JudgeSerialGroup draws the conclusion from them.
 */
#include <glob.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "link/serial_group_check.h"

namespace zevido {

namespace {

// The group and mode of the first serial device whose group may read and
// write it; USB adapters first, as the port names list them.
bool FindDeviceOwner(gid_t* owner, mode_t* mode) {
    // glob sorts the matches of one pattern, so ttyUSB0 is tried before ttyUSB1, and ttyACM0 after
    // both.
    for (const char* pattern : {"/dev/ttyUSB*", "/dev/ttyACM*", "/dev/ttyS*"}) {
        glob_t found{};
        if (glob(pattern, 0, nullptr, &found) == 0) {
            for (size_t i = 0; i < found.gl_pathc; ++i) {
                struct stat st {};
                if (stat(found.gl_pathv[i], &st) == 0 && S_ISCHR(st.st_mode) &&
                    (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP)) {
                    *owner = st.st_gid;
                    *mode = st.st_mode;
                    globfree(&found);
                    return true;
                }
            }
        }
        globfree(&found);
    }
    return false;
}

std::vector<unsigned> SessionGroups() {
    // The effective group goes in by itself because POSIX leaves open whether getgroups includes
    // it; a duplicate may result.
    std::vector<unsigned> result{static_cast<unsigned>(getegid())};
    const int count = getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<size_t>(count));
        const int got = getgroups(count, groups.data());
        for (int i = 0; i < got; ++i) result.push_back(static_cast<unsigned>(groups[i]));
    }
    return result;
}

std::vector<unsigned> DatabaseGroups(const passwd& user) {
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    // When the room is too small, getgrouplist returns -1 and puts the needed number in count: for
    // 70 groups the first call sets 70 and the second fills them.
    if (getgrouplist(user.pw_name, user.pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<size_t>(count));
        if (getgrouplist(user.pw_name, user.pw_gid, groups.data(), &count) < 0) count = 0;
    }
    return std::vector<unsigned>(groups.begin(), groups.begin() + count);
}

}  // namespace

SerialGroupFacts GatherSerialGroupFacts() {
    SerialGroupFacts facts;
    facts.superUser = geteuid() == 0;
    facts.sessionGroups = SessionGroups();
    if (const passwd* user = getpwuid(getuid())) {
        facts.user = user->pw_name;
        facts.databaseGroups = DatabaseGroups(*user);
    }
    gid_t owner = 0;
    mode_t mode = 0;
    if (FindDeviceOwner(&owner, &mode)) {
        facts.deviceGroup = static_cast<unsigned>(owner);
        // Mode 0666 has both bits and gives true; 0664 lacks the write bit and gives false.
        facts.devicesOpenToAll = (mode & (S_IROTH | S_IWOTH)) == (S_IROTH | S_IWOTH);
        if (const group* entry = getgrgid(owner)) facts.deviceGroupName = entry->gr_name;
    } else if (const group* dialout = getgrnam("dialout")) {
        // No device to look at (an adapter not yet plugged in): udev gives
        // serial devices to dialout.
        facts.deviceGroup = static_cast<unsigned>(dialout->gr_gid);
        facts.deviceGroupName = dialout->gr_name;
    }
    return facts;
}

std::optional<SerialGroupProblem> FindSerialGroupProblem() {
    return JudgeSerialGroup(GatherSerialGroupFacts());
}

}  // namespace zevido
