#pragma once
// The local history and the team's shared history kept in step: the records
// this laptop made go to the server in the order they were made (the
// recorder's in the order they were complete), in transactions, and each
// leaves the local queue only once the server has
// committed it (a resend after a lost answer is passed over by its unique
// id); the records other laptops made of the same controllers come back into
// the local file, marked as received. Sending never holds up the window: it
// runs on a thread of its own with its own connections to both.
//
// A server that fails is told once for each cause in a run, in words a user
// understands; the records wait in the local file and go when it answers.

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <set>

#include "history/param_history.h"
#include "history/recording_store.h"
#include "history/shared_server.h"

class QThread;
class QTimer;

namespace zevido {

struct SharedHistorySetup {
    QString localPath;  // the local history file
    SharedServerAddress address;
    // Empty: the keyring's, where there is one, else libpq's ~/.pgpass.
    QString password;
    Author author;
};

// The server's answer when asked for one elevator's records.
struct SharedListing {
    bool answered = false;
    std::vector<SharedRecord> records;  // of the elevator ID asked for, oldest first
    SharedProblem problem = SharedProblem::None;
    QString text;  // when not answered: why, in words a user understands
};

// One exchange after another between the local file and the server, on the
// thread that calls Run (each opens its own connections there).
class SharedHistoryExchange {
public:
    explicit SharedHistoryExchange(SharedHistorySetup setup);

    struct Round {
        int sent = 0;
        int received = 0;
        SharedProblem problem = SharedProblem::None;
        // Set when the round met a cause not told before in this run.
        QString tell;
        // A cause that waiting does not mend (the password, a newer schema):
        // no round is tried again by itself.
        bool lasting = false;
    };
    // Connects when not connected, sends what waits, receives what is new.
    Round Run();
    // Connects when not connected and asks for every record of the
    // controller's elevator ID. A failure is said in `text` whether or not a
    // round told it already (the asker shows it where it asked), and counts
    // as told for the rounds after it.
    SharedListing List(const ControllerKey& controller);

    // Records sent in one server transaction.
    static constexpr int kBatch = 50;
    // The recorder's: a trace brings its samples.
    static constexpr int kRecordingBatch = 10;
    // Records asked from the server at a time.
    static constexpr int kPage = 100;

private:
    Round Failed(Round round);
    // Whether the cause is new in this run (and now told).
    bool FirstTold(SharedProblem problem);
    bool Receive(Round& round);

    SharedHistorySetup m_setup;
    ParamHistory m_local;
    RecordingStore m_recordings;  // on the same file
    SharedServer m_server;
    std::set<SharedProblem> m_told;
};

// The exchange on a worker thread: a round when Kick says there is something
// new, and one every `interval` after that (again while records wait, and to
// bring in the colleagues' new records).
class SharedHistorySync : public QObject {
    Q_OBJECT
public:
    explicit SharedHistorySync(QObject* parent = nullptr);
    ~SharedHistorySync() override;

    // Starts (or starts again, with new settings) the worker; a first round
    // follows at once.
    void Start(const SharedHistorySetup& setup, int intervalMs = 60000);
    // Ends the worker once its round in progress (if any) has ended.
    void Stop();
    bool IsRunning() const { return m_thread != nullptr; }
    // Something new was recorded: a round soon.
    void Kick();
    // Asks the server, on the worker after the round in progress, for every
    // record of the controller's elevator ID; ControllerListed answers with
    // the number returned here. 0, and no answer, when no worker runs.
    quint64 ListController(const ControllerKey& controller);

signals:
    // A cause that was not told before in this run.
    void Problem(const QString& text);
    // After every round.
    void RoundDone(int sent, int received, zevido::SharedProblem problem);
    // The answer to ListController.
    void ControllerListed(quint64 ticket, const zevido::SharedListing& listing);

private:
    class Worker;
    QThread* m_thread = nullptr;
    Worker* m_worker = nullptr;
    quint64 m_lastTicket = 0;
};

}  // namespace zevido

Q_DECLARE_METATYPE(zevido::SharedListing)
