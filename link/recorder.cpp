/*
 * Samples the controller over a line it shares with other users and passes the results to the
 * sinks. Start resets the state of the last recording, announces the new one and then hooks into
 * the frame path; from there Tick posts requests when m_share allows one, and OnFrame sorts what
 * comes back into samples and fault events. Both run NotePosts first, so that m_share knows about
 * requests posted by others. Sample, fault and gap times are milliseconds since m_startMs.
 */
#include "link/recorder.h"

#include <QDateTime>
#include <QStringDecoder>
#include <algorithm>

#include "core/monitor/general_reply.h"
#include "core/monitor/io_reply.h"
#include "core/monitor/speed_reply.h"
#include "core/monitor/status_reply.h"
#include "core/params/fault_text_id.h"
#include "core/params/text_table.h"
#include "core/wire/frame_route.h"
#include "core/wire/param_commands.h"
#include "link/exchange.h"
#include "link/param_client.h"
#include "link/port_label.h"

namespace zevido {

namespace {
// One try each: who the controller is labels the recording, and a controller
// that does not say must not hold the start up.
constexpr ExchangeTiming kIdentityRead{50, 1};
constexpr ReplyWait kRecordFormProbe{50};

std::string FromGbk(const std::string& bytes) {
    QStringDecoder decoder("GBK");
    return QString(decoder.decode(QByteArray::fromStdString(bytes))).trimmed().toStdString();
}

// Gives an empty text when no reply could be decoded, so a missing name does not stop the
// recording.
std::string ReadField(Link& link, const Request& request, GeneralField field) {
    const int boardType = link.BoardType;
    const std::optional<GeneralUpdate> update =
        ExchangeDecoded(link, request, kIdentityRead, [boardType, field](const VerifiedReply& r) {
            return DecodeGeneralField(r, boardType, field);
        });
    return update ? FromGbk(update->text) : std::string();
}

// The explanation of an event's code (two decimal digits), as the fault
// page explains a stored record's.
std::string FaultText(const std::string& code, int boardType, bool longForm) {
    // std::stoi throws on text that is not a number, so the code is checked first. The cast
    // matters because isdigit is undefined for negative char values. "07" passes and becomes 7.
    if (code.size() != 2 || !isdigit(static_cast<unsigned char>(code[0])) ||
        !isdigit(static_cast<unsigned char>(code[1])))
        return {};
    const std::optional<int> id = FaultTextId(std::stoi(code), boardType, longForm);
    if (!id) return {};
    // The table pads some texts with blanks and holds a blank for a code it
    // does not explain.
    std::string text = TextById(*id);
    // For "  ab " the first non-blank is at 2 and the last at 3, so two characters are kept.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

Recorder::Recorder(Link& link, QObject* parent) : QObject(parent), m_link(link), m_share(m_rates) {
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &Recorder::Tick);
}

// Takes the observer pointer out of the frame path before the object goes. Sinks still in the list
// are called here, so they must outlive the recorder or be removed earlier.
Recorder::~Recorder() {
    Stop();
}

// Switching on takes the default rate from a fresh PollRates. The new LineShare forgets earlier
// posts, which is why this belongs before Start.
void Recorder::SetAskIo(bool ask) {
    m_rates.ioMs = ask ? PollRates{}.ioMs : 0;
    m_share = LineShare(m_rates);
}

void Recorder::AddSink(RecordingSink* sink) {
    // A sink added twice would otherwise get each sample twice.
    if (std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end()) m_sinks.push_back(sink);
}

void Recorder::RemoveSink(RecordingSink* sink) {
    m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
}

int64_t Recorder::NowMs() const {
    return m_recording ? LinkClockMs() - m_startMs : 0;
}

void Recorder::ReadIdentity() {
    BusyScope busy(m_link);
    m_info.port.clear();
    if (const auto& line = m_link.LastOpened()) {
        // A device named on zevido-cli's command line is no COM port.
        m_info.port = line->settings.port > 0
                          ? PortLabel(line->settings.port, m_link.Port.DeviceName()).toStdString()
                          : m_link.Port.DeviceName().toStdString();
    }
    // The other reads wait for the board type to succeed, so a silent controller does not cost the
    // start further tries.
    if (RefreshBoardType(m_link)) {
        m_info.programName = ReadField(m_link, Request::Plain('A', 'B'), GeneralField::ProgramName);
        m_info.elevatorId = ReadField(m_link, Request::Plain('A', '2'), GeneralField::ElevatorId);
        if (m_link.BoardType == 0) {
            if (const std::optional<size_t> length = Probe(m_link, kRecordFormProbe))
                m_longRecords = *length >= kExtendedRecordsLength;
        }
    }
    m_info.boardType = m_link.BoardType;
}

bool Recorder::Start() {
    if (m_recording || !m_link.Port.IsPortOpen()) return false;
    m_info = RecordingInfo{};
    m_info.source = m_source;
    if (m_link.DoorMode == 0) ReadIdentity();
    m_info.boardType = m_link.BoardType;
    m_info.startWallMs = QDateTime::currentMSecsSinceEpoch();
    // Taken after ReadIdentity, so the time its exchanges need is not part of the recording.
    m_startMs = LinkClockMs();
    m_share = LineShare(m_rates);
    m_maker = SampleMaker();
    m_gapTracker = GapTracker(0);
    m_faultFilter = FaultEventFilter();
    m_status.Clear();
    m_io.Clear();
    m_faults.clear();
    m_gaps.clear();
    m_statusCount = 0;
    m_lastFlushMs = 0;
    // A page that polled just before counts as polling from the start.
    m_seenPosts = m_link.LastPosted.count - (m_link.LastPosted.count > 0 ? 1 : 0);
    // With a post count of 7, m_seenPosts starts at 6 and the first NotePosts sees a change; since
    // 7 is not 0, that post is credited to someone else.
    m_myPost = 0;
    m_recording = true;
    // The sinks hear of the beginning before the observer and the timer are set, so no sample can
    // reach them ahead of it.
    for (RecordingSink* sink : m_sinks) sink->Began(m_info);
    m_link.Frames.SetObserver(this);
    m_tick.start(kTickMs);
    return true;
}

void Recorder::Stop() {
    if (!m_recording) return;
    m_tick.stop();
    m_link.Frames.SetObserver(nullptr);
    // m_recording must still be true here, since NowMs gives 0 without it. The timer and observer
    // are already off, so nothing can follow the last gap.
    const int64_t end = NowMs();
    AddGap(m_gapTracker.End(end));
    for (RecordingSink* sink : m_sinks) sink->Flush(end);
    for (RecordingSink* sink : m_sinks) sink->Ended(end);
    m_recording = false;
    m_link.AsyncReplyDueMs = 0;
}

// LastPosted holds just the newest request, so this runs on each tick and frame. The recorder's
// own post, known by m_myPost, is not reported as another's.
void Recorder::NotePosts() {
    const PostedRequest& last = m_link.LastPosted;
    if (last.count == m_seenPosts) return;
    m_seenPosts = last.count;
    if (last.count != m_myPost) m_share.OtherPosted(last.cls, last.cmd, last.atMs);
}

// The first cause that holds wins: a closed line is NoLine even while a job is busy.
std::optional<GapCause> Recorder::Paused() const {
    if (!m_link.Port.IsPortOpen()) return GapCause::NoLine;
    if (m_link.DoorMode != 0) return GapCause::DoorLine;
    if (m_link.Port.CommBusy.load() != 0) return GapCause::Busy;
    return std::nullopt;
}

void Recorder::Tick() {
    const int64_t now = LinkClockMs();
    const int64_t t = now - m_startMs;
    NotePosts();
    const std::optional<GapCause> paused = Paused();
    // A gap while nothing pauses the recorder is put down to the controller's silence.
    m_gapTracker.Look(t, paused.value_or(GapCause::Silent));
    if (!paused) {
        if (const std::optional<PollItem> item = m_share.Next(now)) {
            if (PostRequest(m_link, Request::Plain('A', PollCommand(*item)))) {
                // Both are set together, or the next NotePosts would take this request for someone
                // else's. After a failed post nothing is noted.
                m_myPost = m_seenPosts = m_link.LastPosted.count;
                m_share.Posted(*item, m_link.LastPosted.atMs);
                m_link.AsyncReplyDueMs = m_share.ReplyExpectedBy().value_or(0);
            }
        }
    }
    // Outside the pause check, so the sinks are flushed during a gap too.
    if (t - m_lastFlushMs >= kFlushMs) {
        m_lastFlushMs = t;
        for (RecordingSink* sink : m_sinks) sink->Flush(t);
    }
}

void Recorder::AddGap(const std::optional<GapMark>& gap) {
    if (!gap) return;
    m_gaps.push_back(*gap);
    for (RecordingSink* sink : m_sinks) sink->Gap(*gap);
}

void Recorder::TakeFaultEvent(const std::string& code, int64_t t) {
    // Repeats are dropped before the trace is cut, so they reach neither the list nor the sinks.
    if (!m_faultFilter.IsNew(code, t)) return;
    RecordedFault recorded;
    recorded.fault = FaultMark{t, code, FaultText(code, m_link.BoardType, m_longRecords)};
    recorded.trace = CutTrace(t, m_traceSettings);
    m_faults.push_back(recorded);
    for (RecordingSink* sink : m_sinks) sink->Fault(recorded.fault, recorded.trace);
    emit Recorded();
}

void Recorder::TakeReply(const VerifiedReply& reply, int64_t t) {
    if (reply.Class() != 'A') return;
    const int boardType = m_link.BoardType;
    switch (reply.Command()) {
        case '0':
            if (const std::optional<ElevatorStatus> status = DecodeStatusReply(reply, boardType)) {
                // The gap goes out before the sample that ended it, which keeps the sinks in time
                // order. Speed and I/O replies do not end a gap.
                AddGap(m_gapTracker.Sample(t));
                const StatusSample sample = m_maker.Status(*status, t);
                m_status.Push(sample);
                ++m_statusCount;
                for (RecordingSink* sink : m_sinks) sink->Status(sample);
                emit Recorded();
            }
            break;
        case '8':
            // Makes no sample of its own: the speed goes to m_maker, which also builds the status
            // samples.
            if (const std::optional<double> speed = DecodeSpeedReply(reply))
                m_maker.Speed(*speed, t);
            break;
        case '4':
            if (const std::optional<IoState> io = DecodeIoReply(reply, boardType)) {
                const IoSample sample{t, *io};
                m_io.Push(sample);
                for (RecordingSink* sink : m_sinks) sink->Io(sample);
            }
            break;
        default:
            break;
    }
}

// True means the reply answered the recorder's own request. Fault events and replies to others are
// recorded too but return false.
bool Recorder::OnFrame(const VerifiedReply& frame) {
    if (!m_recording) return false;
    const int64_t now = LinkClockMs();
    const int64_t t = now - m_startMs;
    // A request posted since the last tick must be known before its reply is matched below.
    NotePosts();
    const FrameDecision decision = RouteFrame(frame);
    if (decision.route == FrameRoute::FaultEvent) {
        TakeFaultEvent(decision.faultCode, t);
        return false;
    }
    if (decision.route != FrameRoute::Reply) return false;
    const bool mine = m_share.ReplyArrived(frame.Class(), frame.Command(), now);
    if (mine) m_link.AsyncReplyDueMs = 0;
    TakeReply(frame, t);
    // The next request goes out at once (a page's quiet time has just
    // begun), from the event loop rather than inside the byte's delivery.
    QTimer::singleShot(0, this, [this] {
        // Stop may have run before this queued call does.
        if (m_recording) Tick();
    });
    return mine;
}

}  // namespace zevido
