#include "cli/cli_commands.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringDecoder>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "cli/exit_codes.h"
#include "link/exchange.h"
#include "link/general_read.h"
#include "core/wire/load_reader.h"
#include "link/param_client.h"
#include "link/param_service.h"
#include "link/port_identity.h"
#include "link/port_names.h"
#include "core/monitor/echo_reply.h"
#include "core/monitor/fault_record.h"
#include "core/monitor/general_reply.h"
#include "core/monitor/speed_reply.h"
#include "core/monitor/status_reply.h"
#include "core/params/param_catalogue.h"
#include "core/params/param_file_codec.h"
#include "core/params/param_report.h"

namespace zevido::cli {

namespace {

// The waits of the pages: the probe, the fault records and their reset, the
// general information reads.
constexpr ReplyWait kProbe{50};
constexpr ExchangeTiming kRecordRead{50, 2};
constexpr ReplyWait kFaultReset{50};
constexpr ReplyWait kClockRead{50};
// The status poll, read synchronously: status and speed.
constexpr ExchangeTiming kStatusRead{50, 2};
constexpr ExchangeTiming kSpeedRead{50, 2};
constexpr int kWatchPeriodMs = 1000;
constexpr int kFirstPort = 1;
constexpr int kLastPort = 14;

volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt(int) {
    g_interrupted = 1;
}

void Out(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string FromGbk(const std::string& bytes) {
    QStringDecoder decoder("GBK");
    const QString text = decoder.decode(QByteArray::fromStdString(bytes));
    return text.toStdString();
}

// The line speed waits in the event loop, so that the port's signals still
// come through (a device that went away).
void Pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

const char* ModeName(StatusMode mode) {
    switch (mode) {
        case StatusMode::Inspection:
            return "inspection";
        case StatusMode::FireService:
            return "fire";
        case StatusMode::Independent:
            return "independent";
        case StatusMode::LockedOut:
            return "lockout";
        case StatusMode::Attendant:
            return "attendant";
        case StatusMode::Automatic:
            break;
    }
    return "automatic";
}

const char* DoorName(const ElevatorStatus& status) {
    if (status.door == DoorMotion::Opening) return "opening";
    if (status.door == DoorMotion::Closing) return "closing";
    return status.doorLockClosed ? "closed" : "open";
}

// The value as the lists show it (a byte row its low byte).
std::string ShownValue(ParamSet set, const ParamValue& value) {
    return FormatValue(set, static_cast<int>(value.number), value.valueText.c_str());
}

// Says on standard error which items a load lacks; the exit code of a load
// that did not end whole.
int ReportIncomplete(const LoadResult& result, const std::function<std::string(int)>& name,
                     bool doorMachine = false) {
    const std::string missing = MissingItemsText(result.missing, name);
    const char* why = result.gaveUp ? (doorMachine ? "the door machine stopped answering"
                                                   : "the controller stopped answering")
                      : result.spoiled ? "replies failed their checks"
                                       : "no answer";
    CliSession::Error("incomplete (" + std::string(why) + "), missing: " + missing);
    return kExitNoAnswer;
}

// Common start of the commands that talk to the elevator controller.
int Connect(CliSession& session, bool door) {
    if (door) return kExitOk;
    if (session.QueryBoard()) return kExitOk;
    CliSession::Error("the controller does not answer");
    return kExitNoAnswer;
}

// Connects and finds the parameter list the controller (or the door
// machine) has; an exit code when it does not answer.
int OpenParamSet(CliSession& session, const CliArgs& args, ParamSet* set) {
    if (const int code = Connect(session, args.door)) return code;
    const std::optional<ParamSet> detected = DetectParamSet(session.GetLink(), args.door);
    if (detected) {
        *set = *detected;
        return kExitOk;
    }
    CliSession::Error("the controller does not answer");
    return kExitNoAnswer;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

}  // namespace

int RunPorts() {
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        const QString device = DeviceForPort(n);
        if (device.isEmpty()) continue;
        const QString identity = DescribeIdentity(IdentifyPort(device));
        Out("COM" + std::to_string(n) + "\t" + device.toStdString() + "\t" +
            identity.toStdString());
    }
    return kExitOk;
}

int RunInfo(CliSession& session) {
    if (const int code = Connect(session, false)) return code;
    Link& link = session.GetLink();
    const int boardType = link.BoardType;
    Out("board_type\t" + std::to_string(boardType));
    // The reads of the general information page, in its order; the program
    // name came with the board type.
    std::vector<GeneralRead> items = GeneralReads(boardType);
    items.erase(items.begin());
    if (!session.ProgramName().empty()) Out("program\t" + FromGbk(session.ProgramName()));
    BusyScope busy(link);
    const LoadResult result = ReadGeneralInformation(
        link, items,
        [](const GeneralUpdate& update) {
            if (update.field == GeneralField::ElevatorId) Out("id\t" + FromGbk(update.text));
            if (update.field == GeneralField::Telephone) Out("telephone\t" + FromGbk(update.text));
            if (update.field == GeneralField::RunCount)
                Out("run_count\t" + std::to_string(update.runCount));
        },
        {});
    if (const auto clock = ExchangeDecoded(link, Request::Plain('A', '9'),
                                           {kClockRead.settleMs, 1}, [&](const VerifiedReply& r) {
                                               return DecodeGeneralField(r, boardType,
                                                                         GeneralField::Clock);
                                           })) {
        Out("clock\t" + clock->text);
    }
    if (result.Complete()) return kExitOk;
    return ReportIncomplete(result, [&items](int i) {
        const Request& r = items[static_cast<size_t>(i)].request;
        return std::string{r.cls, r.cmd};
    });
}

int RunStatus(CliSession& session, const CliArgs& args) {
    if (const int code = Connect(session, false)) return code;
    Link& link = session.GetLink();
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    int lines = 0;
    while (!g_interrupted) {
        QElapsedTimer poll;
        poll.start();
        const int boardType = link.BoardType;
        const std::optional<ElevatorStatus> status = ExchangeDecoded(
            link, Request::Plain('A', '0'), kStatusRead,
            [boardType](const VerifiedReply& reply) { return DecodeStatusReply(reply, boardType); });
        if (!status) {
            CliSession::Error("the controller does not answer");
            return kExitNoAnswer;
        }
        const std::optional<double> speed =
            ExchangeDecoded(link, Request::Plain('A', '8'), kSpeedRead, DecodeSpeedReply);
        char speedText[32] = "-";
        if (speed) std::snprintf(speedText, sizeof speedText, "%.2f", *speed);
        Out("floor=" + status->floorName + "\tmode=" + ModeName(status->mode) +
            "\tdoor=" + DoorName(*status) + "\tspeed=" + speedText +
            "\trunning=" + (status->running ? "yes" : "no"));
        ++lines;
        if (!args.watch || (args.count > 0 && lines >= args.count)) break;
        const qint64 left = kWatchPeriodMs - poll.elapsed();
        if (left > 0) Pause(static_cast<int>(left));
    }
    return kExitOk;
}

int RunFaults(CliSession& session, const CliArgs& args) {
    if (const int code = Connect(session, false)) return code;
    Link& link = session.GetLink();
    const std::optional<size_t> probe = Probe(link, kProbe);
    if (!probe) {
        CliSession::Error("the controller does not answer");
        return kExitNoAnswer;
    }
    const bool longForm = *probe >= kExtendedRecordsLength;
    const int count = FaultRecordCount(longForm);
    LoadResult result;
    {
        BusyScope busy(link);
        result = ReadItems(
            count,
            [&](int index) {
                const Request request =
                    longForm ? Request::WithByte('A', '1', static_cast<uint8_t>(index))
                             : Request::WithChar('A', '1', "0123456789ABCDEF"[index & 0xF]);
                bool heard = false;
                const std::optional<FaultRecordData> record = ExchangeDecoded(
                    link, request, kRecordRead,
                    [longForm](const VerifiedReply& reply) {
                        return DecodeFaultRecord(reply, longForm);
                    },
                    &heard);
                if (record && record->code != 0) {
                    session.Progress("");
                    Out(std::to_string(record->number) + "\t" + std::to_string(record->code) +
                        "\t" + (record->floor ? std::to_string(*record->floor) : std::string("-")) +
                        "\t" + record->time);
                }
                return ItemReadOf(record.has_value(), heard);
            },
            [&](int done) {
                if (done < count)
                    session.Progress("故障记录 " + std::to_string(done + 1) + " / " +
                                     std::to_string(count));
                return true;
            });
        session.Progress("");
    }
    if (!result.Complete()) {
        return ReportIncomplete(result,
                                [](int index) { return "record " + std::to_string(index); });
    }
    if (!args.clear) return kExitOk;

    if (!session.Confirm("确定清除全部故障记录吗？")) return kExitDeclined;
    if (const int code = session.EnsureAccess()) return code;
    const Answer answer = ExchangeOnce(link, Request::WithChar('F', 'R', '2'), kFaultReset);
    if (!answer) {
        CliSession::Error("no answer to the reset");
        return kExitNoAnswer;
    }
    if (!FaultResetDone(*answer, link.BoardType)) {
        CliSession::Error("the controller did not clear the fault records");
        return kExitFailure;
    }
    CliSession::Error("fault records cleared");
    return kExitOk;
}

int RunParamsRead(CliSession& session, const CliArgs& args) {
    ParamSet set = ParamSet::A;
    if (const int code = OpenParamSet(session, args, &set)) return code;
    const int count = ParamCount(set);
    const ParamReading reading =
        ReadParamSet(session.GetLink(), set, [&](int done) {
            if (done < count)
                session.Progress("F " + std::to_string(done) + " / " + std::to_string(count - 1));
            return true;
        });
    session.Progress("");
    std::vector<ParamRecord> records;
    std::string csv = "parameter,value,text\n";
    for (const ParamReading::Read& read : reading.values) {
        const std::string shown = ShownValue(set, read.value);
        const std::string text = ParamText(set, read.item);
        Out(ParamName(read.item) + "\t" + shown + "\t" + text);
        // The file keeps the whole value the controller holds.
        records.push_back({static_cast<uint8_t>(read.item), read.value.value});
        csv += ParamName(read.item) + "," + shown + "," + CsvField(text) + "\n";
    }
    if (!reading.result.Complete()) {
        // A list cut short is no backup: no file is written as if whole.
        if (!args.outFile.empty() || !args.csvFile.empty()) CliSession::Error("no file written");
        return ReportIncomplete(reading.result, ParamName, args.door);
    }
    if (!args.outFile.empty()) {
        const std::vector<uint8_t> bytes = EncodeParamFile(records);
        if (!WriteFile(args.outFile, std::string(bytes.begin(), bytes.end()))) {
            CliSession::Error("cannot write " + args.outFile);
            return kExitBadFile;
        }
    }
    if (!args.csvFile.empty() && !WriteFile(args.csvFile, csv)) {
        CliSession::Error("cannot write " + args.csvFile);
        return kExitBadFile;
    }
    return kExitOk;
}

int RunParamsWrite(CliSession& session, const CliArgs& args) {
    std::ifstream file(args.inFile, std::ios::binary);
    if (!file) {
        CliSession::Error("cannot read " + args.inFile);
        return kExitBadFile;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    const DecodedParamFile decoded =
        DecodeParamFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (decoded.records.empty() || decoded.leftoverBytes != 0) {
        CliSession::Error(args.inFile + " is not a parameter file (4-byte records)");
        return kExitBadFile;
    }

    ParamSet set = ParamSet::A;
    if (const int code = OpenParamSet(session, args, &set)) return code;
    Link& link = session.GetLink();
    const int count = ParamCount(set);
    for (const ParamRecord& record : decoded.records) {
        if (record.number >= count || (set == ParamSet::Door && record.number == 0)) {
            CliSession::Error(args.inFile + " names " + ParamName(record.number) +
                              ", which this controller's list does not write");
            return kExitBadFile;
        }
    }

    // The differences: what the controller holds against the file, read
    // first. The last record of a number counts.
    std::map<int, uint16_t> wanted;
    for (const ParamRecord& record : decoded.records) wanted[record.number] = record.value;
    std::vector<int> numbers;
    for (const auto& entry : wanted) numbers.push_back(entry.first);
    const ParamReading now = ReadParams(link, set, numbers, {});
    if (!now.result.Complete()) {
        return ReportIncomplete(now.result, [&numbers](int item) {
            return ParamName(numbers[static_cast<size_t>(item)]);
        });
    }
    struct Difference {
        int n;
        ParamValue now;
        uint16_t wanted;
    };
    std::vector<Difference> differences;
    for (const ParamReading::Read& read : now.values) {
        const int n = numbers[static_cast<size_t>(read.item)];
        if (read.value.value != wanted[n]) differences.push_back({n, read.value, wanted[n]});
    }
    const auto shownWanted = [set](const Difference& d) {
        return FormatValue(set, d.n, ValueText(d.wanted).c_str());
    };
    for (const Difference& d : differences)
        Out(ParamName(d.n) + "\t" + ShownValue(set, d.now) + "\t" + shownWanted(d));
    if (args.dryRun || differences.empty()) return kExitOk;

    if (!session.Confirm("确定写入 " + std::to_string(differences.size()) + " 个参数吗？"))
        return kExitDeclined;
    if (const int code = session.EnsureAccess()) return code;
    std::vector<std::string> unconfirmed;
    BusyScope busy(link);
    for (const Difference& d : differences) {
        const WriteOutcome outcome =
            WriteConfirmed(link, set, static_cast<uint8_t>(d.n), ParamWrite{d.wanted, {}});
        // The controller's word is the read-back, as on the pages.
        const bool confirmed = outcome.Confirmed(d.wanted);
        Out("written\t" + ParamName(d.n) + "\t" + ShownValue(set, d.now) + "\t" + shownWanted(d) +
            "\t" + (confirmed ? "ok" : "not confirmed"));
        if (!confirmed) unconfirmed.push_back(ParamName(d.n));
    }
    if (unconfirmed.empty()) return kExitOk;
    std::string names;
    for (const std::string& name : unconfirmed) names += (names.empty() ? "" : ", ") + name;
    CliSession::Error("not confirmed by the controller: " + names);
    return kExitNotConfirmed;
}

}  // namespace zevido::cli
