/*
 * Plays an elevator controller on a serial line while other threads steer and inspect it. A worker
 * thread runs Serve, which reads bytes, lets HandleFrame answer complete frames and sends queued
 * fault events. The model, its data, the injected faults and the request log are shared under one
 * mutex, and most control methods enter through Locked, which first brings model time up to the
 * present. Paced output and pauses happen with the mutex released, so a slow reply does not hold
 * up a control call. Start opens the lines before the thread begins, and Stop joins the thread
 * before closing them.
 */
#include "sim/simulator.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

#include "sim/board_profile.h"
#include "sim/command_handlers.h"
#include "sim/controller_data.h"
#include "sim/default_params.h"
#include "sim/elevator_model.h"
#include "sim/fault_injection.h"
#include "sim/pty_line.h"
#include "sim/sim_clock.h"
#include "sim/sim_frames.h"
#include "sim/transcript_log.h"

namespace zevido {
namespace sim {
namespace {

// Frames kept for inspection; older ones are forgotten (their indexes stay).
constexpr size_t kKeptRequests = 50000;

MotionConfig MotionFor(const Options& options) {
    MotionConfig config;
    // A request for 1 floor gives 2, and one above the board's limit gives that limit.
    config.floors = std::clamp(options.floors, 2, ProfileFor(options.board).maxFloors);
    return config;
}

const char* ProblemText(RequestProblem problem) {
    switch (problem) {
        case RequestProblem::kNone:
            return "";
        case RequestProblem::kShort:
            return "ignored: malformed";
        case RequestProblem::kAddress:
            return "ignored: other address";
        case RequestProblem::kChecksum:
            return "ignored: checksum";
        case RequestProblem::kSpecialCode:
            return "ignored: special code";
    }
    return "";
}

}  // namespace

struct Simulator::Impl {
    explicit Impl(const Options& o)
        : options(o),
          profile(ProfileFor(o.board)),
          model(MotionFor(o)),
          state{profile, o.versionText.empty() ? profile.versionText : o.versionText, data, model,
                clock} {
        // Uses the model's floor count, which MotionFor has already clipped, and not the number in
        // the options.
        data.params = DefaultParameters(o.board, model.Floors());
        data.doorParams = DefaultDoorParameters();
        // The number of records is fixed here by the board's record form; AddRecord and
        // ClearFaultRecords keep it unchanged.
        data.records.assign(profile.longRecords ? 20 : 16, FaultRecord());
        // One more than the highest floor, so that a floor number can be used directly as the
        // index.
        data.periods.assign(ElevatorModel::kMaxFloors + 1, FloorPeriod());
        data.locked = o.locked;
        data.accessLevel = std::clamp(o.accessLevel, 1, 9);
        data.password = o.password;
        // A text that Set refuses is treated like an empty one, and the host's time is taken.
        if (o.clock.empty() || !clock.Set(o.clock)) clock.SetFromHost();
        SetTraffic(o.trafficSeconds);
        SetTrips(o.tripSeconds);
        SeedRecords();
    }

    void SeedRecords() {
        // A board fresh from a site visit: two faults on record.
        if (profile.longRecords) {
            // Slots 1 and 2 stay empty, so a reader meets gaps between filled records. The short
            // form below has floor 0, as AddRecord leaves it.
            data.records[0] = FaultRecord{18, 1, "2306151230"};
            data.records[3] = FaultRecord{2, 5, "2306160815"};
        } else {
            data.records[0] = FaultRecord{32, 0, "12:30:45"};
            data.records[3] = FaultRecord{2, 0, "08:15:00"};
        }
    }

    // Brings model time up to now; call with `mutex` held.
    void CatchUp() {
        const auto now = std::chrono::steady_clock::now();
        if (!options.manualTime) {
            const double elapsed =
                std::chrono::duration<double, std::milli>(now - lastTick).count();
            // The fraction is carried over: at factor 1, three calls 0.4 ms apart bring 0.4, 0.8
            // and 1.2, and the third moves the model by 1 ms and keeps 0.2. A negative factor
            // counts as 0, so model time stands still and does not run backwards.
            pendingMs += elapsed * std::max(options.speedFactor, 0.0);
            const int64_t whole = static_cast<int64_t>(pendingMs);
            if (whole > 0) {
                pendingMs -= static_cast<double>(whole);
                AdvanceModel(whole);
            }
        }
        lastTick = now;
    }

    // Moves the car, the clock, the passengers and the trips on by `ms` of
    // model time.
    void AdvanceModel(int64_t ms) {
        while (ms > 0) {
            // The span is cut where the next passenger call or trip falls due, so that it happens
            // at its own moment and not at the end of a long span. With a call due every 1000 ms
            // and no trips, 2500 ms run as 1000, 1000 and 500. The lower bound of 1 keeps the loop
            // moving when something is already due.
            int64_t step = ms;
            if (trafficMs > 0) step = std::min(step, std::max<int64_t>(trafficDueMs - modelMs, 1));
            // A trip in force counts even when trips have been switched off, because its end must
            // still be met.
            if (tripsMs > 0 || trip) step = std::min(step, std::max<int64_t>(NextTripMs() - modelMs, 1));
            model.Advance(step);
            clock.Advance(step);
            modelMs += step;
            ms -= step;
            if (trafficMs > 0 && modelMs >= trafficDueMs) {
                AddPassengerCall();
                trafficDueMs = modelMs + trafficMs;
            }
            StepTrips();
        }
    }

    // The two faults a trip brings in turn: what it does, its event code.
    enum class TripKind { kSafetyCircuit, kDrive };
    static constexpr int kTripLengthMs = 4000;
    // Looked at this often until the car runs at speed.
    static constexpr int kTripLookMs = 200;

    int64_t NextTripMs() const { return trip ? tripEndMs : tripDueMs; }

    // Ends a trip that has run its time, then sees whether another may begin. The new due time is
    // set at the end of the old trip, so with a period of 60 s a trip from 60 s to 64 s is
    // followed by the next at 124 s at the earliest.
    void StepTrips() {
        if (trip && modelMs >= tripEndMs) {
            if (*trip == TripKind::kSafetyCircuit) {
                model.SetSafetyCircuit(true);
            } else {
                model.SetFault(false);
            }
            trip.reset();
            tripDueMs = modelMs + tripsMs;
        }
        if (trip || tripsMs <= 0 || modelMs < tripDueMs) return;
        // At speed, not as the car sets off: the trace then shows the run
        // that led to the fault.
        if (std::abs(model.SpeedMmS()) < model.RatedSpeedMmS()) {
            // Puts the trip off in short looks, for as long as the car stands or is still gaining
            // speed.
            tripDueMs = modelMs + kTripLookMs;
            return;
        }
        // The turn counter alternates the two kinds: the first trip opens the safety circuit with
        // code 32, the second is a drive fault with code 9.
        trip = (tripTurn++ % 2 == 0) ? TripKind::kSafetyCircuit : TripKind::kDrive;
        const int code = *trip == TripKind::kSafetyCircuit ? 32 : 9;
        if (*trip == TripKind::kSafetyCircuit) {
            model.SetSafetyCircuit(false);
        } else {
            model.SetFault(true);
        }
        // The same code goes to the event queue and into the records, so what is announced on the
        // line can be found again in the list. The sending is left to the worker thread, as this
        // may run in a caller's thread.
        eventQueue.push_back(code);
        AddRecord(static_cast<uint8_t>(code), static_cast<uint8_t>(model.Floor()));
        tripEndMs = modelMs + kTripLengthMs;
    }

    void SetTrips(int seconds) {
        // Widened before the multiplication so that a large number of seconds does not overflow an
        // int. The period counts from now, and a trip already in force still runs to its end.
        tripsMs = seconds > 0 ? int64_t{seconds} * 1000 : 0;
        tripDueMs = modelMs + tripsMs;
    }

    // A new fault record, newest first; call with `mutex` held.
    void AddRecord(uint8_t code, uint8_t floor) {
        // From the clock text "230615123045" the long form takes "2306151230" and the short form
        // "12:30:45"; the short form leaves the floor at 0.
        const std::string text = clock.Text();
        FaultRecord record;
        record.code = code;
        if (profile.longRecords) {
            record.floor = floor;
            record.time = text.substr(0, 10);
        } else {
            record.time = text.substr(6, 2) + ":" + text.substr(8, 2) + ":" + text.substr(10, 2);
        }
        // Dropping the last slot before inserting at the front keeps the list at its fixed length.
        // The list must not be empty here.
        data.records.pop_back();
        data.records.insert(data.records.begin(), record);
    }

    // A passenger presses a button somewhere: a car call or a hall call at
    // a random floor (some presses make no sense there and are refused).
    void AddPassengerCall() {
        // After four refused presses the call is given up, and the next try comes a full period
        // later.
        for (int attempt = 0; attempt < 4; ++attempt) {
            const auto kind = static_cast<CallKind>(traffic() % 3);
            const int floor =
                1 + static_cast<int>(traffic() % static_cast<unsigned>(model.Floors()));
            if (model.RegisterCall(kind, floor)) return;
        }
    }

    void SetTraffic(int seconds) {
        trafficMs = seconds > 0 ? int64_t{seconds} * 1000 : 0;
        trafficDueMs = modelMs + trafficMs;
    }

    int64_t SinceStartMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - startTime)
            .count();
    }

    // Runs `f` under the lock with the model brought up to now, so that what
    // a control method changes or reads happens "now" in model time.
    template <typename F>
    auto Locked(F&& f) {
        // The mutex is not recursive, so `f` must not call a public method that locks it again.
        // The plain auto return type hands back a copy, so no reference to guarded data leaves the
        // lock.
        std::lock_guard<std::mutex> lock(mutex);
        CatchUp();
        return f();
    }

    void Serve();
    // Answers a frame that came on `on`, on the same line.
    void HandleFrame(const std::string& frame, PtyLine& on);
    void SendEventIfDue();
    bool Send(const std::string& bytes, int baud, PtyLine& on);
    void Pause(int ms);
    void PauseFor(std::chrono::steady_clock::duration length);
    void Record(Request request);

    Options options;
    const BoardProfile& profile;
    ControllerData data;
    ElevatorModel model;
    SimClock clock;
    // Built from the members above. Members are initialised in the order they are declared, so
    // this one must stay below them.
    ControllerState state;

    PtyLine line;
    FrameAssembler assembler;
    // A second line to the same controller (Options::serviceLinkPath).
    PtyLine serviceLine;
    // Separate from the main line's assembler, so half a frame on one line cannot be completed by
    // bytes from the other.
    FrameAssembler serviceAssembler;
    TranscriptLog transcript;
    std::deque<Fault> faults;
    // Codes waiting to be announced, from trips and from RaiseFaultEvent; a pass of Serve sends at
    // most one.
    std::deque<int> eventQueue;

    mutable std::mutex mutex;
    mutable std::condition_variable requestArrived;
    std::deque<Request> requests;
    // Goes on counting when old requests are forgotten, so it may exceed the size of the deque.
    uint64_t nextIndex = 0;

    std::thread thread;
    // Raised by StopServing and cleared by Start. The read loop, the pauses and the paced writing
    // watch it, so that a join need not wait for a long delay to finish.
    std::atomic<bool> stop{false};
    std::atomic<bool> running{false};
    std::atomic<bool> unplugged{false};
    bool started = false;  // once: the transcript and the request clock begin
    std::string error;
    std::chrono::steady_clock::time_point startTime = std::chrono::steady_clock::now();
    // Copies startTime and therefore has to be declared after it.
    std::chrono::steady_clock::time_point lastTick = startTime;
    // The part of a millisecond that CatchUp has not yet passed on to the model.
    double pendingMs = 0.0;
    int64_t modelMs = 0;    // model time since construction
    int64_t trafficMs = 0;  // period of passenger calls; 0: none
    int64_t trafficDueMs = 0;
    int64_t tripsMs = 0;  // period of trips; 0: none
    int64_t tripDueMs = 0;
    int64_t tripEndMs = 0;
    std::optional<TripKind> trip;  // the trip in force
    int tripTurn = 0;
    std::mt19937 traffic{20261221};  // the same passengers every run
};

// Call with `mutex` held, since readers copy and search the same deque.
void Simulator::Impl::Record(Request request) {
    requests.push_back(std::move(request));
    if (requests.size() > kKeptRequests) requests.pop_front();
}

void Simulator::Impl::Pause(int ms) {
    PauseFor(std::chrono::milliseconds(ms));
}

void Simulator::Impl::PauseFor(std::chrono::steady_clock::duration length) {
    const auto until = std::chrono::steady_clock::now() + length;
    // Sleeps in slices of at most 20 ms so that a raised stop is noticed soon: 50 ms become about
    // 20, 20 and 10. A length of zero or less returns at once.
    while (!stop.load() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(20), until - std::chrono::steady_clock::now()));
    }
}

bool Simulator::Impl::Send(const std::string& bytes, int baud, PtyLine& on) {
    return on.WritePaced(bytes, baud, stop);
}

void Simulator::Impl::Serve() {
    char buffer[256];
    while (!stop.load()) {
        {
            // Done on every pass, so the car moves on even when nobody sends. It comes before the
            // event check so that a trip starting now can be announced in the same pass.
            std::lock_guard<std::mutex> lock(mutex);
            CatchUp();
        }
        SendEventIfDue();
        // The 10 ms wait sets the pace of the loop while the line is quiet.
        const int got = line.Read(buffer, sizeof buffer, 10);
        if (got < 0) {
            std::lock_guard<std::mutex> lock(mutex);
            error = "the line is gone";
            break;
        }
        for (int i = 0; i < got && !stop.load(); ++i) {
            if (auto frame = assembler.Push(buffer[i])) HandleFrame(*frame, line);
        }
        if (!serviceLine.IsOpen()) continue;
        // The second line is looked at without waiting; a line gone there
        // leaves the main line served.
        const int more = serviceLine.Read(buffer, sizeof buffer, 0);
        // A result of 0 or -1 skips the loop.
        for (int i = 0; i < more && !stop.load(); ++i) {
            if (auto frame = serviceAssembler.Push(buffer[i])) HandleFrame(*frame, serviceLine);
        }
    }
    running = false;
}

void Simulator::Impl::SendEventIfDue() {
    std::string frame;
    int baud = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // An event is held back while a request is half received on the main line, so it does not
        // cut into that exchange.
        if (eventQueue.empty() || !assembler.Idle()) return;
        baud = line.LineSpeed();
        // Only the elevator controller raises fault events; while the line
        // runs at another speed the event waits.
        if (baud != options.baud) return;
        frame = FaultEventFrame(state, eventQueue.front());
        eventQueue.pop_front();
        // Set under the same lock that takes the code off the queue, so FaultEventPending sees no
        // gap between the two.
        data.eventPending = true;
        ++data.eventsSent;
        transcript.Add("evt", baud, frame);
    }
    Send(frame, baud, line);
}

void Simulator::Impl::HandleFrame(const std::string& frame, PtyLine& on) {
    // Read once, so that who listens, how the reply is paced and what the transcript says all rest
    // on the same speed, even if the program changes it meanwhile.
    const int baud = on.LineSpeed();
    std::optional<std::string> reply;
    std::optional<Fault> fault;
    {
        std::lock_guard<std::mutex> lock(mutex);
        CatchUp();
        const ParsedRequest parsed = ParseRequest(frame, options.specialCode);
        Request request;
        // Invalid frames are numbered and recorded too, so a test can wait for them and look at
        // them.
        request.index = nextIndex++;
        request.frame = frame;
        request.cls = parsed.cls;
        request.cmd = parsed.cmd;
        request.args = parsed.args;
        request.baud = baud;
        request.valid = parsed.problem == RequestProblem::kNone;
        request.atMs = SinceStartMs();
        // The elevator is tried first and wins if both speeds are set alike. With the defaults,
        // 9600 reaches the elevator, 38400 the door machine and 19200 nobody.
        if (baud == options.baud) {
            request.listener = Listener::kElevator;
        } else if (baud == options.doorBaud) {
            request.listener = Listener::kDoorMachine;
        }
        std::string note = ProblemText(parsed.problem);
        if (request.valid) {
            if (request.listener == Listener::kElevator) {
                reply = HandleElevatorRequest(state, parsed);
            } else if (request.listener == Listener::kDoorMachine) {
                reply = HandleDoorRequest(data, parsed);
            } else {
                note = "ignored: nobody listens at this speed";
            }
            if (!reply && note.empty()) note = "no answer";
        }
        transcript.Add("in", baud, frame, note);
        // A fault is used up only when there is a reply to spoil. The first entry that fits is
        // taken; one meant for another request is passed over and keeps its place in the queue.
        if (reply) {
            const std::string asked = std::string(1, parsed.cls) + parsed.cmd + parsed.args;
            for (auto it = faults.begin(); it != faults.end(); ++it) {
                if (it->request.empty() || it->request == asked) {
                    fault = *it;
                    faults.erase(it);
                    break;
                }
            }
        }
        request.answered = reply.has_value();
        Record(std::move(request));
    }
    // Waiters are woken before the reply goes out, so WaitForRequest can return while the answer
    // is still to come. Unanswered frames wake them as well.
    requestArrived.notify_all();
    if (!reply) return;

    if (options.pacedRequests && baud > 0) {
        // A frame of 9 characters at 9600 baud waits 9 * 10 * 1000000 / 9600 = 9375 microseconds.
        // The cast comes first so that the product is worked out in 64 bits.
        PauseFor(
            std::chrono::microseconds(static_cast<int64_t>(frame.size()) * 10 * 1000000 / baud));
    }
    Pause(options.turnaroundMs);
    const std::vector<ReplyPart> parts = ApplyFault(*reply, fault);
    std::string note = fault ? std::string("fault: ") + FaultName(fault->kind) : std::string();
    std::string sent;
    // The parts go out with their own delays, but are collected so that the transcript shows the
    // reply in one entry. A stop in between leaves without that entry.
    for (const ReplyPart& part : parts) {
        if (part.delayMs > 0) Pause(part.delayMs);
        if (stop.load()) return;
        Send(part.bytes, baud, on);
        sent += part.bytes;
    }
    std::lock_guard<std::mutex> lock(mutex);
    transcript.Add("out", baud, sent, note);
}

Simulator::Simulator(Options options)
    : m_options(std::move(options)), m_impl(std::make_unique<Impl>(m_options)) {}

Simulator::~Simulator() {
    // The worker thread uses m_impl, so it has to be joined before the members are destroyed.
    Stop();
}

bool Simulator::Start() {
    if (m_impl->running.load()) return true;
    std::string error;
    bool opened = m_options.device.empty()
                      ? m_impl->line.OpenPty(m_options.baud, &error)
                      : m_impl->line.OpenDevice(m_options.device, m_options.baud, &error);
    // The transcript is opened at the first successful start only; plugging in again goes on with
    // the same one.
    if (opened && !m_impl->started && !m_impl->transcript.Open(m_options.transcriptPath, &error)) {
        m_impl->line.Close();
        opened = false;
    }
    // symlink fails when the name exists, so whatever an earlier run left at the path is removed
    // first.
    if (opened && !m_options.linkPath.empty()) {
        ::unlink(m_options.linkPath.c_str());
        if (::symlink(m_impl->line.Path().c_str(), m_options.linkPath.c_str()) != 0) {
            error = "symlink " + m_options.linkPath + ": " + std::strerror(errno);
            m_impl->line.Close();
            opened = false;
        }
    }
    // The second line stays open through Unplug, so it is set up again only after Stop has closed
    // it.
    if (opened && !m_options.serviceLinkPath.empty() && !m_impl->serviceLine.IsOpen()) {
        ::unlink(m_options.serviceLinkPath.c_str());
        if (!m_impl->serviceLine.OpenPty(m_options.baud, &error)) {
            opened = false;
        } else if (::symlink(m_impl->serviceLine.Path().c_str(),
                             m_options.serviceLinkPath.c_str()) != 0) {
            error = "symlink " + m_options.serviceLinkPath + ": " + std::strerror(errno);
            m_impl->serviceLine.Close();
            opened = false;
        }
        if (!opened) m_impl->line.Close();
    }
    if (!opened) {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->error = error;
        return false;
    }
    // Request times keep their zero point when the line is plugged in again. lastTick is left
    // alone then too, so real time spent unplugged still counts for the model unless time is
    // manual.
    if (!m_impl->started) m_impl->startTime = m_impl->lastTick = std::chrono::steady_clock::now();
    m_impl->started = true;
    // Both flags are set before the thread exists: a stop still raised would end Serve at once,
    // and setting running later could overwrite the false that Serve leaves at its end.
    m_impl->stop = false;
    m_impl->running = true;
    m_impl->thread = std::thread([this] { m_impl->Serve(); });
    return true;
}

void Simulator::StopServing() {
    // The order matters: raise the flag, wait for the thread, then close the line it was reading.
    // Without a started thread the join is skipped, so this may be called at any time.
    m_impl->stop = true;
    if (m_impl->thread.joinable()) m_impl->thread.join();
    m_impl->running = false;
    m_impl->line.Close();
    if (!m_options.linkPath.empty()) ::unlink(m_options.linkPath.c_str());
}

void Simulator::Stop() {
    StopServing();
    // Closed only after the join, because Serve reads this line as well.
    m_impl->serviceLine.Close();
    if (!m_options.serviceLinkPath.empty()) ::unlink(m_options.serviceLinkPath.c_str());
}

void Simulator::Unplug() {
    if (!m_impl->running.load()) return;
    // Only the main line and its link go away, as when one adapter is pulled; the service line
    // stays open but is not answered until Plug.
    StopServing();
    m_impl->unplugged = true;
}

bool Simulator::Plug() {
    // Without an earlier Unplug this starts nothing and just tells whether the line is being
    // served. If Start fails below, the unplugged mark stays and Plug can be tried again.
    if (!m_impl->unplugged.load()) return m_impl->running.load();
    if (!Start()) return false;
    m_impl->unplugged = false;
    return true;
}

bool Simulator::Unplugged() const {
    return m_impl->unplugged.load();
}

bool Simulator::Running() const {
    return m_impl->running.load();
}
std::string Simulator::DevicePath() const {
    return m_impl->line.Path();
}

std::string Simulator::Error() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->error;
}

void Simulator::SetInput(int bit, bool on) {
    if (bit < 0 || bit >= 64) return;
    m_impl->Locked([&] {
        // The mask says that the input is forced and the value says to what. Both change under one
        // lock, so a request handler cannot see one without the other.
        m_impl->data.forcedMask[bit] = true;
        m_impl->data.forcedValue[bit] = on;
    });
}

void Simulator::ReleaseInput(int bit) {
    if (bit < 0 || bit >= 64) return;
    m_impl->Locked([&] {
        m_impl->data.forcedMask[bit] = false;
        m_impl->data.forcedValue[bit] = false;
    });
}

void Simulator::RaiseFaultEvent(int code) {
    // The event goes out in a later pass of Serve, once the main line is idle and runs at the
    // elevator's speed.
    m_impl->Locked([&] { m_impl->eventQueue.push_back(code); });
}

bool Simulator::FaultEventPending() const {
    // Takes the bare mutex without CatchUp, so asking does not move model time and cannot itself
    // set off a trip.
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->data.eventPending || !m_impl->eventQueue.empty();
}

int Simulator::FaultEventsAcknowledged() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->data.eventsAcknowledged;
}

void Simulator::AddFaultRecord(uint8_t code, uint8_t floor) {
    m_impl->Locked([&] { m_impl->AddRecord(code, floor); });
}

void Simulator::SetFaultRecord(int index, const FaultRecord& record) {
    m_impl->Locked([&] {
        auto& records = m_impl->data.records;
        if (index < 0 || static_cast<size_t>(index) >= records.size()) return;
        records[index] = record;
    });
}

void Simulator::ClearFaultRecords() {
    m_impl->Locked([&] {
        // The records are emptied in place and not removed, because AddRecord takes one off the
        // end and relies on the fixed length.
        for (FaultRecord& record : m_impl->data.records) record = FaultRecord();
    });
}

void Simulator::SetLocked(bool locked) {
    m_impl->Locked([&] { m_impl->data.locked = locked; });
}

void Simulator::SetLearningRefused(bool refused) {
    m_impl->Locked([&] { m_impl->data.learningRefused = refused; });
}

void Simulator::SetMode(Mode mode) {
    m_impl->Locked([&] { m_impl->model.SetMode(mode); });
}

void Simulator::SetLoad(Load load) {
    m_impl->Locked([&] { m_impl->model.SetLoad(load); });
}

// Trips work the same switch: when a safety-circuit trip ends, StepTrips closes the circuit,
// whoever opened it.
void Simulator::SetSafetyCircuit(bool closed) {
    m_impl->Locked([&] { m_impl->model.SetSafetyCircuit(closed); });
}

void Simulator::SetControllerFault(bool fault) {
    m_impl->Locked([&] { m_impl->model.SetFault(fault); });
}

void Simulator::InjectFault(Fault fault, int times) {
    m_impl->Locked([&] {
        // One entry serves one reply, so `times` replies are spoiled; zero or less adds nothing.
        for (int i = 0; i < times; ++i) m_impl->faults.push_back(fault);
    });
}

void Simulator::ClearFaults() {
    m_impl->Locked([&] { m_impl->faults.clear(); });
}

int Simulator::PendingFaults() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return static_cast<int>(m_impl->faults.size());
}

bool Simulator::RegisterCall(CallKind kind, int floor) {
    return m_impl->Locked([&] { return m_impl->model.RegisterCall(kind, floor); });
}

// Ignores a number outside the table. The read-only marks are not consulted, so a test can change
// a parameter marked that way.
void Simulator::SetParameter(int n, uint16_t value) {
    m_impl->Locked([&] {
        if (n >= 0 && static_cast<size_t>(n) < m_impl->data.params.size())
            m_impl->data.params[n] = value;
    });
}

void Simulator::SetParameterReadOnly(int n, bool readOnly) {
    m_impl->Locked([&] {
        if (n >= 0 && n < 256) m_impl->data.readOnlyParams.set(static_cast<size_t>(n), readOnly);
    });
}

void Simulator::SetDoorParameter(int n, uint16_t value) {
    m_impl->Locked([&] {
        if (n >= 0 && static_cast<size_t>(n) < m_impl->data.doorParams.size()) {
            m_impl->data.doorParams[n] = value;
        }
    });
}

void Simulator::SetTraffic(int seconds) {
    m_impl->Locked([&] { m_impl->SetTraffic(seconds); });
}

void Simulator::SetTrips(int seconds) {
    m_impl->Locked([&] { m_impl->SetTrips(seconds); });
}

// Locked first adds the real time that has passed, unless time is manual, and `ms` comes on top.
// The speed factor does not apply to it.
void Simulator::AdvanceTime(int ms) {
    m_impl->Locked([&] {
        if (ms <= 0) return;
        m_impl->AdvanceModel(ms);
    });
}

std::vector<Request> Simulator::Requests() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return std::vector<Request>(m_impl->requests.begin(), m_impl->requests.end());
}

uint64_t Simulator::RequestCount() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Equals the index the next frame will get. After three frames, numbered 0 to 2, it is 3;
    // passed as `fromIndex` to WaitForRequest it leaves those three out.
    return m_impl->nextIndex;
}

std::optional<Request> Simulator::WaitForRequest(char cls, char cmd,
                                                 std::chrono::milliseconds timeout,
                                                 uint64_t fromIndex) const {
    // A `cmd` of 0 accepts any command of the class. Frames that failed a check can match too, as
    // `valid` is not looked at.
    return WaitForRequest(
        [cls, cmd](const Request& r) { return r.cls == cls && (cmd == 0 || r.cmd == cmd); },
        timeout, fromIndex);
}

std::optional<Request> Simulator::WaitForRequest(const std::function<bool(const Request&)>& match,
                                                 std::chrono::milliseconds timeout,
                                                 uint64_t fromIndex) const {
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    std::optional<Request> found;
    // Runs with the mutex held, so `match` must not call a method of the simulator that locks it.
    // The search starts at the oldest kept request and returns the earliest match.
    auto seen = [&] {
        for (const Request& request : m_impl->requests) {
            if (request.index >= fromIndex && match(request)) {
                found = request;
                return true;
            }
        }
        return false;
    };
    // The condition is tested before waiting, so a request that has already arrived is found at
    // once, and again at the time-out.
    m_impl->requestArrived.wait_for(lock, timeout, seen);
    return found;
}

std::vector<std::string> Simulator::Transcript() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->transcript.Lines();
}

int Simulator::LineSpeed() const {
    return m_impl->line.LineSpeed();
}

int Simulator::CarFloor() const {
    // Going through Locked means that reading moves the model too: a passenger call or trip that
    // has fallen due happens before the floor is taken.
    return m_impl->Locked([&] { return m_impl->model.Floor(); });
}
int Simulator::CarPositionMm() const {
    return m_impl->Locked([&] { return m_impl->model.PositionMm(); });
}
int Simulator::SpeedMmS() const {
    return m_impl->Locked([&] { return m_impl->model.SpeedMmS(); });
}
bool Simulator::CarMoving() const {
    return m_impl->Locked([&] { return m_impl->model.Moving(); });
}
DoorState Simulator::Door() const {
    return m_impl->Locked([&] { return m_impl->model.Door(); });
}
int Simulator::Floors() const {
    return m_impl->model.Floors();
}
bool Simulator::CallRegistered(CallKind kind, int floor) const {
    return m_impl->Locked([&] { return m_impl->model.CallRegistered(kind, floor); });
}
bool Simulator::Learning() const {
    return m_impl->Locked([&] { return m_impl->model.Learning(); });
}
int Simulator::LearningRuns() const {
    return m_impl->Locked([&] { return m_impl->data.learningRuns; });
}
void Simulator::SetRunCount(uint32_t count) {
    m_impl->Locked([&] { m_impl->model.SetRunCount(count); });
}

void Simulator::SetElevatorId(const std::string& id) {
    m_impl->Locked([&] { m_impl->data.elevatorId = id; });
}

void Simulator::SetTelephone(const std::string& telephone) {
    m_impl->Locked([&] { m_impl->data.telephone = telephone; });
}

uint32_t Simulator::RunCount() const {
    return m_impl->Locked([&] { return m_impl->model.RunCount(); });
}
std::string Simulator::ElevatorId() const {
    return m_impl->Locked([&] { return m_impl->data.elevatorId; });
}
std::string Simulator::Telephone() const {
    return m_impl->Locked([&] { return m_impl->data.telephone; });
}
std::string Simulator::ClockText() const {
    return m_impl->Locked([&] { return m_impl->clock.Text(); });
}
bool Simulator::CardValid(int card) const {
    // The range is tested before the table is indexed; cards 0 and 32767 count as not valid.
    return m_impl->Locked([&] { return card >= 1 && card <= 32766 && m_impl->data.cards[card]; });
}
FloorPeriod Simulator::FloorLock(int floor) const {
    return m_impl->Locked([&] {
        // The limit is the size of the table and not the number of floors served. Other floors
        // give a period of all zeros.
        return floor >= 1 && floor <= ElevatorModel::kMaxFloors ? m_impl->data.periods[floor]
                                                                : FloorPeriod();
    });
}
uint16_t Simulator::Parameter(int n) const {
    // A number outside the table reads as 0, just like a parameter that holds 0.
    return m_impl->Locked([&] {
        return n >= 0 && static_cast<size_t>(n) < m_impl->data.params.size()
                   ? m_impl->data.params[n]
                   : uint16_t{0};
    });
}
uint16_t Simulator::DoorParameter(int n) const {
    return m_impl->Locked([&] {
        return n >= 0 && static_cast<size_t>(n) < m_impl->data.doorParams.size()
                   ? m_impl->data.doorParams[n]
                   : uint16_t{0};
    });
}
std::vector<FaultRecord> Simulator::FaultRecords() const {
    // Returns a copy of the whole list, empty slots included.
    return m_impl->Locked([&] { return m_impl->data.records; });
}
int Simulator::AccessLevel() const {
    // Locking hides the stored level without losing it, so the same level shows again once
    // unlocked.
    return m_impl->Locked([&] { return m_impl->data.locked ? 0 : m_impl->data.accessLevel; });
}

}  // namespace sim
}  // namespace zevido
