/*
 * Turns snapshots and writes into rows of one kind and joins the local file's rows with the
 * server's. JoinServerRecords() extends a list such as LocalRecordsOf() makes; rows are matched by
 * uid in one spelling, and both functions sort at the end by the same rule.
 */
#include "history/controller_history.h"

#include <algorithm>
#include <map>

namespace zevido {

namespace {
// The server writes ids as PostgreSQL prints a uuid, the file as Qt or
// SQLite made them: one spelling to compare.
QString Key(const QString& uid) {
    return uid.trimmed().toLower();
}

// The page is not compared, so records from different pages of one controller share a list.
bool IsOf(const SnapshotOrigin& origin, const ControllerKey& controller) {
    return origin.programName == controller.programName &&
           origin.elevatorId == controller.elevatorId;
}

void NewestFirst(std::vector<HistoryRecord>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const HistoryRecord& a, const HistoryRecord& b) {
                         if (a.at != b.at) return a.at > b.at;
                         return Key(a.uid) < Key(b.uid);
                     });
}
}  // namespace

HistoryRecord RecordOf(const SnapshotSummary& snapshot) {
    HistoryRecord r;
    r.kind = HistoryRecord::Kind::Snapshot;
    r.at = snapshot.takenAt;
    r.uid = snapshot.uid;
    r.origin = snapshot.origin;
    r.author = snapshot.author;
    r.valueCount = snapshot.valueCount;
    r.received = snapshot.received;
    return r;
}

HistoryRecord RecordOf(const ConfirmedWrite& write) {
    HistoryRecord r;
    r.kind = HistoryRecord::Kind::Write;
    r.at = write.writtenAt;
    r.uid = write.uid;
    r.origin = write.origin;
    r.author = write.author;
    r.number = write.number;
    r.oldValue = write.oldValue;
    r.newValue = write.newValue;
    r.source = write.source;
    r.received = write.received;
    return r;
}

std::vector<HistoryRecord> LocalRecordsOf(const ParamHistory& history,
                                          const ControllerKey& controller) {
    std::vector<HistoryRecord> records;
    for (const SnapshotSummary& s : history.SnapshotsOf(controller)) records.push_back(RecordOf(s));
    for (const ConfirmedWrite& w : history.WritesTo(controller)) records.push_back(RecordOf(w));
    // RecordOf() cannot tell where a record is kept, so the mark is set here for both kinds.
    for (HistoryRecord& r : records) r.inLocalFile = true;
    NewestFirst(records);
    return records;
}

std::vector<HistoryRecord> JoinServerRecords(std::vector<HistoryRecord> local,
                                             const std::vector<SharedRecord>& server,
                                             const ControllerKey& controller) {
    // Positions, not pointers, because push_back() below may move the rows; they hold only until
    // the sort at the end.
    std::map<QString, size_t> byUid;
    for (size_t i = 0; i < local.size(); ++i) byUid.emplace(Key(local[i].uid), i);
    for (const SharedRecord& shared : server) {
        if (!shared.snapshot && !shared.write) continue;
        HistoryRecord r =
            shared.snapshot ? RecordOf(shared.snapshot->summary) : RecordOf(*shared.write);
        // The server is asked by elevator ID; the program name tells the
        // controller apart as everywhere else in the history.
        if (!IsOf(r.origin, controller)) continue;
        const auto known = byUid.find(Key(r.uid));
        if (known != byUid.end()) {
            // The local row keeps its own contents and its received mark; only the place is added.
            local[known->second].onServer = true;
            continue;
        }
        r.received = true;
        r.onServer = true;
        // Indexed before it is appended, so its position is the current size: with 3 rows it
        // becomes row 3, and a second copy in the same answer finds it there.
        byUid.emplace(Key(r.uid), local.size());
        local.push_back(std::move(r));
    }
    NewestFirst(local);
    return local;
}

}  // namespace zevido
