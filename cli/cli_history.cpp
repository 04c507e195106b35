/*
 * Files what a command read or wrote in the parameter history, and prints such a history as
 * tab-separated lines. StoreRead and StoreWrite both go through Open, which on the first call
 * fills the origin, asks an elevator controller for its identity over the line and opens the file;
 * later entries reuse that origin. ListParamHistory needs no session and opens a history of its
 * own.
 */
#include "cli/cli_history.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "cli/exit_codes.h"
#include "link/controller_identity.h"
#include "link/param_service.h"
#include "link/settings_store.h"

namespace zevido::cli {

namespace {

// Page keys kept with the stored entries and used again to look them up: a changed word would no
// longer match entries stored earlier.
const char kDoorPage[] = "door";
const char kElevatorPage[] = "elevator";
const char kCommonPage[] = "common";

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(zevido::cli::History)
};

// Local time with its offset, as the recordings' lines give it.
std::string Time(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    // Qt::ISODate writes no offset for a plain local time, so the time is first turned into one
    // with a fixed offset.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

std::string Controller(const SnapshotOrigin& origin) {
    // An empty name or ID still gets its tab, so the fields after it keep their column.
    return std::to_string(origin.boardType) + "\t" + origin.paramSet.toStdString() + "\t" +
           origin.programName.toStdString() + "\t" + origin.elevatorId.toStdString();
}

void Line(const std::string& text) {
    std::fputs((text + "\n").c_str(), stdout);
}

}  // namespace

CliHistory::CliHistory(CliSession& session, ParamSet set) : m_session(session), m_set(set) {}

ParamHistory* CliHistory::Open() {
    if (!m_opened) {
        // Set before the attempt, so that a history that fails to open is reported once and not
        // tried again at every store.
        m_opened = true;
        Link& link = m_session.GetLink();
        const bool door = m_set == ParamSet::Door;
        m_origin.page = QString::fromLatin1(door ? kDoorPage : kElevatorPage);
        // Taken as it stands at the first store: a board type found by a later QueryBoard does not
        // reach this origin.
        m_origin.boardType = link.BoardType;
        m_origin.paramSet = QString::fromLatin1(SetName(m_set));
        if (!door) {
            // The door machine says neither; the controller labels its entries.
            const ControllerIdentity identity = ReadControllerIdentity(link);
            m_origin.programName = identity.programName;
            m_origin.elevatorId = identity.elevatorId;
        }
        // Labelled as the window labels its entries: the engineer of the
        // settings, this computer.
        m_history.SetAuthor(
            {LoadSharedHistorySettings().engineer, m_history.CurrentAuthor().laptop});
        if (!m_history.Open(ParamHistory::DefaultPath()))
            CliSession::Error(Texts::tr("历史：%1；不用它继续").arg(m_history.Error()));
    }
    return m_history.IsOpen() ? &m_history : nullptr;
}

void CliHistory::StoreRead(const std::vector<ParamEntry>& values) {
    // Open has to run before m_origin is read, since it fills it; the condition sees to that.
    if (ParamHistory* history = Open())
        history->AddSnapshot(m_origin, QDateTime::currentDateTime(), values);
}

void CliHistory::StoreWrite(int number, uint16_t before, uint16_t after) {
    if (ParamHistory* history = Open())
        history->AddWrite(
            {QDateTime::currentDateTime(), m_origin, number, before, after, WriteSource::Cli});
}

int ListParamHistory(const QString& path, bool door) {
    ParamHistory history;
    if (!history.Open(path)) {
        CliSession::Error(Texts::tr("历史：%1").arg(history.Error()));
        return kExitBadFile;
    }
    const QStringList pages = door ? QStringList{QString::fromLatin1(kDoorPage)}
                                        : QStringList{QString::fromLatin1(kElevatorPage),
                                                      QString::fromLatin1(kCommonPage)};
    // Snapshots are asked for page by page, so the elevator page's all come before the common
    // page's whatever their times; the writes of both pages come from one call.
    for (const QString& page : pages) {
        for (const SnapshotSummary& s : history.ListSnapshots(page))
            Line("snapshot\t" + Time(s.takenAt) + "\t" + page.toStdString() + "\t" +
                 Controller(s.origin) + "\t" + std::to_string(s.valueCount));
    }
    for (const ConfirmedWrite& w : history.Writes(pages))
        Line("write\t" + Time(w.writtenAt) + "\t" + w.origin.page.toStdString() + "\t" +
             Controller(w.origin) + "\t" + ParamName(w.number) + "\t" +
             std::to_string(w.oldValue) + "\t" + std::to_string(w.newValue) + "\t" +
             SourceName(w.source).toStdString());
    return kExitOk;
}

}  // namespace zevido::cli
