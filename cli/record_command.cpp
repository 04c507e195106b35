/*
 * Runs an unattended recording from the shell and turns its outcome into an exit code. The
 * recorder feeds the history store, an optional CSV file and a printer of fault lines as its
 * sinks. A timer polls the time, the stop flag and the first fault kept by the printer, and quits
 * the event loop when an end condition holds. The files are opened before the recorder starts;
 * failures during the run are looked at only after it has stopped.
 */
#include "cli/record_command.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "cli/exit_codes.h"
#include "core/recorder/recording_csv.h"
#include "history/param_history.h"
#include "history/recording_store.h"
#include "i18n/shown_text.h"
#include "link/recorder.h"
#include "link/recorder_settings_store.h"
#include "link/settings_store.h"

namespace zevido::cli {

namespace {
constexpr int kWatchMs = 100;
constexpr int kProgressMs = 1000;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(zevido::cli::Record)
};

QString CannotWrite(const std::string& path) {
    return Texts::tr("无法写入 %1").arg(QString::fromStdString(path));
}

// The handler does no more than set this flag, as a signal handler may portably write an object of
// this type. The watch timer notices it at its next tick.
volatile std::sig_atomic_t g_stop = 0;
void OnStopSignal(int) {
    g_stop = 1;
}

void Out(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    // Flushed line by line, so that a program reading through a pipe sees a fault at once.
    std::fflush(stdout);
}

// `format` must take one double: 1234 ms gives "1.234" by default and "1" with "%.0f".
std::string Seconds(int64_t ms, const char* format = "%.3f") {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(ms) / 1000.0);
    return text;
}

// The CSV file, a line for each status sample as it comes.
class CsvFileSink : public RecordingSink {
public:
    CsvFileSink(const QString& path, bool io) : m_file(path), m_csv(io, 0) {}
    bool Open() { return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate); }
    bool Failed() const { return m_failed; }

    void Began(const RecordingInfo&) override { Write(m_csv.Header()); }
    void Status(const StatusSample& sample) override { Write(m_csv.Line(sample)); }
    void Io(const IoSample& sample) override { m_csv.Io(sample); }
    void Fault(const FaultMark& fault, const TraceSpan&) override { m_csv.Fault(fault); }
    void Flush(int64_t) override {
        if (!m_file.flush()) m_failed = true;
    }
    void Ended(int64_t endMs) override {
        Write(m_csv.PendingFaultLine(endMs));
        if (!m_file.flush()) m_failed = true;
        m_file.close();
    }

private:
    void Write(const std::string& text) {
        if (text.empty()) return;
        // A short write counts as a failure. The flag is never cleared, so one failure anywhere in
        // the run still shows after the end.
        if (m_file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()))
            m_failed = true;
    }

    QFile m_file;
    RecordingCsv m_csv;
    bool m_failed = false;
};

// Each fault event a line on standard output as it is recorded.
class FaultLines : public RecordingSink {
public:
    explicit FaultLines(int boardType) : m_boardType(boardType) {}
    void Fault(const FaultMark& fault, const TraceSpan&) override {
        // Only the first fault sets the time, so later ones do not push back the end of an
        // --until-fault run.
        if (!firstFaultMs) firstFaultMs = fault.timeMs;
        ++faults;
        // The history keeps the table's text; the line shows it in the run's
        // language.
        const QString text = ShownFaultText(fault.code, m_boardType, fault.text);
        Out("fault\t" + Seconds(fault.timeMs) + "\t" + fault.code + "\t" + text.toStdString());
    }

    std::optional<int64_t> firstFaultMs;
    int faults = 0;

private:
    int m_boardType;
};
}  // namespace

int RunRecord(CliSession& session, const CliArgs& args) {
    if (!session.QueryBoard()) {
        CliSession::Error(session.BoardQueryFailure());
        return kExitNoAnswer;
    }
    const RecorderSettings settings = LoadRecorderSettings();
    const QString path = args.record.historyFile.empty()
                             ? ParamHistory::DefaultPath()
                             : QString::fromStdString(args.record.historyFile);
    RecordingStore store;
    store.SetLimits(settings.limits);
    // The engineer the window's settings name records here too.
    store.SetAuthor({LoadSharedHistorySettings().engineer, store.CurrentAuthor().laptop});
    if (!store.Open(path)) {
        CliSession::Error(store.Error());
        return kExitBadFile;
    }
    std::optional<CsvFileSink> csv;
    if (!args.csvFile.empty()) {
        csv.emplace(QString::fromStdString(args.csvFile), args.record.io);
        if (!csv->Open()) {
            CliSession::Error(CannotWrite(args.csvFile));
            return kExitBadFile;
        }
    }
    FaultLines faultLines(session.GetLink().BoardType);
    // The recorder is given plain pointers to the sinks, so they are declared before it and
    // outlive it.
    Recorder recorder(session.GetLink());
    recorder.SetSource("cli");
    recorder.SetAskIo(args.record.io);
    recorder.SetTraceSettings(settings.trace);
    recorder.AddSink(&store);
    if (csv) recorder.AddSink(&*csv);
    recorder.AddSink(&faultLines);

    // Installed before Start, so that a Ctrl+C during the start is kept in g_stop and ends the run
    // at the first tick.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (!recorder.Start()) {
        CliSession::Error(Texts::tr("线路没有打开"));
        return kExitNoPort;
    }
    const int64_t afterMs = int64_t{args.record.afterS.value_or(settings.trace.afterS)} * 1000;
    QEventLoop loop;
    QTimer watch;
    int64_t lastProgressMs = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const int64_t now = recorder.NowMs();
        // Whichever condition holds first ends the run. With the first fault at 12400 ms and
        // --after 5, that is the first tick at or after 17400 ms. While no fault has come,
        // --until-fault alone goes on until a signal.
        const bool done =
            g_stop || (args.record.durationS && now >= int64_t{*args.record.durationS} * 1000) ||
            (args.record.untilFault && faultLines.firstFaultMs &&
             now >= *faultLines.firstFaultMs + afterMs);
        if (done) {
            loop.quit();
            return;
        }
        if (now - lastProgressMs >= kProgressMs) {
            lastProgressMs = now;
            session.Progress(Texts::tr("正在记录 %1 秒，%2 个样本，%3 个故障事件")
                                 .arg(QString::fromStdString(Seconds(now, "%.0f")))
                                 .arg(recorder.StatusCount())
                                 .arg(faultLines.faults));
        }
    });
    watch.start(kWatchMs);
    loop.exec();
    watch.stop();
    const std::optional<int64_t> id = store.CurrentRecording();
    const int64_t length = recorder.NowMs();
    recorder.Stop();
    session.Progress({});
    // Restored only after Stop, so that a first signal arriving while the recorder stops sets the
    // flag instead of killing the program.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // Comes before the failure checks, so that a CSV error does not hide the recording's id.
    if (id)
        Out("recording\t" + std::to_string(*id) + "\t" + Seconds(length, "%.1f") + "\t" +
            std::to_string(recorder.StatusCount()));
    if (!store.IsOpen()) {
        CliSession::Error(store.Error());
        return kExitBadFile;
    }
    if (csv && csv->Failed()) {
        CliSession::Error(CannotWrite(args.csvFile));
        return kExitBadFile;
    }
    return kExitOk;
}

}  // namespace zevido::cli
