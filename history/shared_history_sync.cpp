/*
 * Moves records between the local history file and the team's server on a thread of its own. Start
 * builds a worker, which runs one round at once, then again after each interval or when kicked. A
 * round sends the parameter history that waits, then the recordings and traces, and last fetches
 * what others recorded for the controllers shared here. Kicks, list requests and the stop reach
 * the worker as queued calls, so they take turns with the rounds on the same connections. Results
 * go back as signals of the owner.
 */
#include "history/shared_history_sync.h"

#include <QThread>
#include <QTimer>

#include "history/server_password.h"

namespace zevido {

SharedHistoryExchange::SharedHistoryExchange(SharedHistorySetup setup)
    : m_setup(std::move(setup)) {}

// True only the first time a problem comes up, since insert reports whether the value was new.
// After Refused has been told, a later Unreachable yields false, as both are stored as
// Unreachable.
bool SharedHistoryExchange::FirstTold(SharedProblem problem) {
    // A server that is switched off is refused or out of reach depending on
    // the moment it is asked: to the user, one cause.
    return m_told.insert(problem == SharedProblem::Refused ? SharedProblem::Unreachable : problem)
        .second;
}

// Reads the server's last problem, so it must follow the failed call directly. A lasting problem
// ends the worker's rounds: the timer is not started again and kicks are ignored.
SharedHistoryExchange::Round SharedHistoryExchange::Failed(Round round) {
    round.problem = m_server.Problem();
    round.lasting = round.problem == SharedProblem::Password ||
                    round.problem == SharedProblem::NewerSchema ||
                    round.problem == SharedProblem::NoDriver ||
                    round.problem == SharedProblem::NoDatabase;
    if (FirstTold(round.problem))
        round.tell = SharedProblemText(round.problem, m_setup.address, m_server.Detail());
    return round;
}

SharedListing SharedHistoryExchange::List(const ControllerKey& controller) {
    SharedListing listing;
    std::optional<std::vector<SharedRecord>> records;
    if (m_server.IsConnected() || m_server.Connect(m_setup.address, m_setup.password))
        records = m_server.List(controller.elevatorId);
    if (records) {
        // An empty list still counts as answered: the server knows nothing of this controller,
        // which differs from not reaching it.
        listing.answered = true;
        listing.records = std::move(*records);
        return listing;
    }
    listing.problem = m_server.Problem();
    listing.text = SharedProblemText(listing.problem, m_setup.address, m_server.Detail());
    // The listing's text already carries the problem, so it is marked as told and the next round
    // does not report it again.
    FirstTold(listing.problem);
    return listing;
}

SharedHistoryExchange::Round SharedHistoryExchange::Run() {
    Round round;
    // The local file's own failures are the window's to tell; this side
    // only waits for it. The parameter history and the recordings have a
    // schema each: one that cannot serve leaves the other sending.
    if (!m_local.IsOpen()) {
        m_local.SetAuthor(m_setup.author);
        m_local.Open(m_setup.localPath);
    }
    if (!m_recordings.IsOpen()) m_recordings.Open(m_setup.localPath);
    if (!m_local.IsOpen() && !m_recordings.IsOpen()) return round;
    if (!m_server.IsConnected() && !m_server.Connect(m_setup.address, m_setup.password))
        return Failed(round);
    while (m_local.IsOpen()) {
        const std::vector<PendingShare> batch = m_local.Pending(kBatch);
        if (batch.empty()) break;
        if (!m_server.Send(batch)) return Failed(round);
        // Should this fail, the batch goes again: the server passes it over.
        if (!m_local.MarkShared(batch.back().seq)) break;
        round.sent += static_cast<int>(batch.size());
    }
    while (m_recordings.IsOpen()) {
        const std::vector<PendingRecordingShare> batch =
            m_recordings.PendingShares(kRecordingBatch);
        if (batch.empty()) break;
        if (!m_server.SendRecordings(batch)) return Failed(round);
        if (!m_recordings.MarkShared(batch.back().seq)) break;
        round.sent += static_cast<int>(batch.size());
    }
    if (!Receive(round)) return Failed(round);
    return round;
}

// False means that the server failed, and Run then reports its problem. A failure of the local
// file returns true instead, leaving that controller's marks unsaved, so its records are asked for
// again in a later round.
bool SharedHistoryExchange::Receive(Round& round) {
    for (const ControllerKey& controller : m_local.ControllersToShare()) {
        auto [snapshotMark, writeMark] = m_local.ReceivedUpTo(controller);
        for (const bool snapshots : {true, false}) {
            qint64& mark = snapshots ? snapshotMark : writeMark;
            // Paging goes by `after`, while `mark` is what gets saved. With records 5, 6 (recent)
            // and 7, `after` reaches 7 but `mark` stays at 5, so the next round asks for 6 and 7
            // again.
            qint64 after = mark;
            // The mark stops before the first record that arrived so lately
            // that one before it may still come: it is asked again next time
            // (and passed over, by its id, where it is here already).
            bool moving = true;
            for (;;) {
                const std::optional<std::vector<SharedRecord>> page =
                    m_server.Since(controller, snapshots, after, kPage);
                if (!page) return false;
                for (const SharedRecord& record : *page) {
                    const ParamHistory::Kept kept = record.snapshot
                                                        ? m_local.AddReceived(*record.snapshot)
                                                        : m_local.AddReceived(*record.write);
                    // The local file failed: the window tells.
                    if (kept == ParamHistory::Kept::Failed) return true;
                    if (kept == ParamHistory::Kept::Added) ++round.received;
                    after = record.seq;
                    moving = moving && !record.recent;
                    if (moving) mark = record.seq;
                }
                // A short page is the last one; a full page may have more behind it.
                if (static_cast<int>(page->size()) < kPage) break;
            }
        }
        if (!m_local.SetReceivedUpTo(controller, snapshotMark, writeMark)) return true;
    }
    return true;
}

class SharedHistorySync::Worker : public QObject {
public:
    Worker(SharedHistorySync* owner, SharedHistorySetup setup, int intervalMs)
        : m_owner(owner), m_setup(std::move(setup)), m_intervalMs(intervalMs) {}

    // On the worker thread.
    void Begin() {
        if (m_setup.password.isEmpty()) {
            if (std::optional<QString> kept = ReadServerPassword(m_setup.address.Text()))
                m_setup.password = *kept;
        }
        // Built here and not in the constructor, which runs on the caller's thread: a Qt SQL
        // connection may only be used on the thread that created it.
        m_exchange = std::make_unique<SharedHistoryExchange>(m_setup);
        m_timer = new QTimer(this);
        // Single shot, and started only when a round has ended, so a round longer than the
        // interval does not pile up timeouts. A kicked round starts the wait afresh.
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, [this] { RunRound(); });
        RunRound();
    }

    void RunRound() {
        // Cleared before the work, so that a kick during the round posts another one and a record
        // queued meanwhile need not wait for the timer.
        m_queued = false;
        // Reading the password runs an event loop, so a kick can arrive before Begin has built the
        // exchange. Begin runs a round itself afterwards.
        if (!m_exchange) return;
        const SharedHistoryExchange::Round round = m_exchange->Run();
        if (!round.tell.isEmpty()) emit m_owner->Problem(round.tell);
        emit m_owner->RoundDone(round.sent, round.received, round.problem);
        m_lasting = round.lasting;
        if (!m_lasting) m_timer->start(m_intervalMs);
    }

    void Kicked() {
        m_queued = false;
        if (!m_lasting) RunRound();
    }

    void Listed(quint64 ticket, const ControllerKey& controller) {
        if (!m_exchange) return;
        emit m_owner->ControllerListed(ticket, m_exchange->List(controller));
    }

    // Closes the connections on the thread that opened them.
    void End() {
        m_exchange.reset();
        // A timer has to be stopped on its own thread, so it goes here and not with the worker,
        // which Stop deletes from outside.
        delete m_timer;
        m_timer = nullptr;
        QThread::currentThread()->quit();
    }

    std::atomic<bool> m_queued{false};

private:
    SharedHistorySync* m_owner;
    SharedHistorySetup m_setup;
    int m_intervalMs;
    std::unique_ptr<SharedHistoryExchange> m_exchange;
    QTimer* m_timer = nullptr;
    bool m_lasting = false;
};

SharedHistorySync::SharedHistorySync(QObject* parent) : QObject(parent) {
    // Lets a listing travel in a queued signal from the worker's thread to a receiver on another.
    qRegisterMetaType<SharedListing>();
}

SharedHistorySync::~SharedHistorySync() {
    Stop();
}

void SharedHistorySync::Start(const SharedHistorySetup& setup, int intervalMs) {
    Stop();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("zevido shared history"));
    // Without a parent, since Qt does not move an object that has one to another thread; Stop
    // deletes it.
    m_worker = new Worker(this, setup, intervalMs);
    m_worker->moveToThread(m_thread);
    Worker* worker = m_worker;
    connect(m_thread, &QThread::started, worker, [worker] { worker->Begin(); });
    m_thread->start();
}

void SharedHistorySync::Kick() {
    // The exchange sets the flag and reads its old value in one step, so several kicks in a row
    // leave one call waiting.
    if (!m_worker || m_worker->m_queued.exchange(true)) return;
    Worker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->Kicked(); }, Qt::QueuedConnection);
}

// Returns the ticket that ControllerListed will carry with the answer, or 0 when no worker runs.
quint64 SharedHistorySync::ListController(const ControllerKey& controller) {
    if (!m_worker) return 0;
    const quint64 ticket = ++m_lastTicket;
    Worker* worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, ticket, controller] { worker->Listed(ticket, controller); },
        Qt::QueuedConnection);
    return ticket;
}

// Blocks until a round in progress is over, because End waits its turn behind it. The worker is
// deleted only after its thread has finished.
void SharedHistorySync::Stop() {
    if (!m_thread) return;
    Worker* worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->End(); }, Qt::QueuedConnection);
    m_thread->wait();
    delete m_worker;
    delete m_thread;
    m_worker = nullptr;
    m_thread = nullptr;
}

}  // namespace zevido
