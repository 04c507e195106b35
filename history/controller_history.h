#pragma once
// One controller's history as one list: the snapshots and writes this
// laptop's file holds of it (its own and the colleagues' it received) joined
// to the records the shared history server holds of it. A record is one row
// however many places hold it: the unique id it was made with is the same in
// the file and on the server.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

#include "history/param_history.h"
#include "history/shared_server.h"

namespace zevido {

struct HistoryRecord {
    enum class Kind { Snapshot, Write };
    Kind kind = Kind::Snapshot;
    QDateTime at;
    QString uid;
    SnapshotOrigin origin;
    Author author;
    int valueCount = 0;  // a snapshot's
    // A write's parameter, its values before and after, and where it came from.
    int number = 0;
    uint16_t oldValue = 0;
    uint16_t newValue = 0;
    WriteSource source = WriteSource::Edit;
    // Not this laptop's own: received from the server before, or only there.
    bool received = false;
    bool inLocalFile = false;
    bool onServer = false;
};

HistoryRecord RecordOf(const SnapshotSummary& snapshot);
HistoryRecord RecordOf(const ConfirmedWrite& write);

// What the local file holds of a controller, newest first.
std::vector<HistoryRecord> LocalRecordsOf(const ParamHistory& history,
                                          const ControllerKey& controller);

// The local records with the server's records of the same controller added:
// a record already in the list (by its id) is marked as on the server too,
// one the list lacks is added, one of another controller is left out.
// Newest first; records made at the same moment in the order of their ids.
std::vector<HistoryRecord> JoinServerRecords(std::vector<HistoryRecord> local,
                                             const std::vector<SharedRecord>& server,
                                             const ControllerKey& controller);

}  // namespace zevido
