#pragma once
// What the parameter pages share for one run of the program: the history of
// reads and confirmed writes, which parameters were written since the start,
// and the fault records the fault page read last (for the commissioning
// record). The shell makes one and hands it to the pages.

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "history/param_history.h"
#include "history/shared_history_sync.h"
#include "link/settings_store.h"
#include "core/params/param_report.h"
#include "pages/params/report_pdf.h"
#include "ui/ui_services.h"

namespace zevido {

class ParamWorkbench {
public:
    explicit ParamWorkbench(UiServices& ui);

    // The history file, opened when first needed (so that the start does not
    // wait for it). A file that cannot serve is told once, and the program
    // goes on without history.
    void UseHistory(const QString& path);
    // Null while there is no history.
    ParamHistory* History();

    // The team's shared history: the address and the engineer's name as
    // the settings hold them, and a password for this run (empty: the
    // keyring's, else ~/.pgpass). Sending starts at once (the recordings in
    // the same file wait too); an empty address stops it.
    void UseSharedHistory(const SharedHistorySettings& settings, const QString& password = {});
    // How a shared history problem is told (once for each cause); by
    // default a box at once. The shell waits until the link is idle.
    void SetSharedNotice(std::function<void(const QString&)> tell) { m_tellShared = std::move(tell); }
    SharedHistorySync& Sync() { return m_sync; }
    // An address is set (it may still be no valid one).
    bool SharedHistoryConfigured() const { return !m_shared.address.isEmpty(); }

    // A write that the read-back confirmed: stored in the history, and the
    // row is marked in every list of the set for the rest of the run.
    void NoteConfirmedWrite(const SnapshotOrigin& origin, int number, uint16_t before,
                            uint16_t after, WriteSource source);
    // The value before the first write of this run, when `number` of the set
    // (SnapshotOrigin::paramSet) was written since the start.
    std::optional<uint16_t> WrittenSinceStart(const QString& paramSet, int number) const;

    // Stores a complete read. Returns the newest earlier snapshot of the
    // same controller (what the list is compared with), if any.
    std::optional<Snapshot> StoreSnapshot(const SnapshotOrigin& origin,
                                          const std::vector<ParamEntry>& values);

    // What the fault page read last; none before it read.
    void SetFaultRecords(std::vector<ReportFault> records) { m_faults = std::move(records); }
    const std::optional<std::vector<ReportFault>>& FaultRecords() const { return m_faults; }

    // The recorder's fault traces of a controller (program name, elevator
    // ID) for the commissioning record; the shell gives the source.
    using TraceSource = std::function<std::vector<ReportTrace>(const QString& programName,
                                                               const QString& elevatorId)>;
    void SetFaultTraces(TraceSource source) { m_traces = std::move(source); }
    std::vector<ReportTrace> FaultTraces(const QString& programName,
                                         const QString& elevatorId) const {
        return m_traces ? m_traces(programName, elevatorId) : std::vector<ReportTrace>{};
    }

private:
    // Reports a history failure once and closes the history.
    void CheckHistory();
    void StartSharing();
    void TellShared(const QString& text);

    UiServices& m_ui;
    QString m_path;  // empty: no history, or opened already
    ParamHistory m_history;
    bool m_failureShown = false;
    std::map<QString, std::map<int, uint16_t>> m_written;  // set -> number -> value before
    std::optional<std::vector<ReportFault>> m_faults;
    SharedHistorySettings m_shared;
    QString m_sharedPassword;
    SharedHistorySync m_sync;
    std::function<void(const QString&)> m_tellShared;
    QString m_sharedAddressShown;  // a bad address is told once
    TraceSource m_traces;
};

}  // namespace zevido
