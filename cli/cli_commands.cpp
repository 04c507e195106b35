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
#include "link/param_client.h"
#include "link/port_identity.h"
#include "link/port_names.h"
#include "pages/monitor/echo_reply.h"
#include "pages/monitor/fault_record.h"
#include "pages/monitor/general_reply.h"
#include "pages/monitor/speed_reply.h"
#include "pages/monitor/status_reply.h"
#include "pages/params/param_catalogue.h"
#include "pages/params/param_file_codec.h"
#include "pages/params/param_report.h"

namespace zevido::cli {

namespace {

// The waits of the pages: parameter reads and writes, the probe, the fault
// records and their reset, the general information reads.
constexpr ExchangeTiming kParamRead{50, 20, 2};
constexpr ReplyWait kParamWrite{50, 20};
constexpr int kParamWriteTries = 2;
constexpr ReplyWait kProbe{50, 80};
constexpr ReplyWait kRecordRead{50, 80};
constexpr int kRecordTries = 2;
constexpr ReplyWait kFaultReset{50, 20};
constexpr ReplyWait kClockRead{50, 30};
constexpr int kGeneralTries = 2;
// The status poll, read synchronously: status and speed.
constexpr ExchangeTiming kStatusRead{50, 40, 2};
constexpr ExchangeTiming kSpeedRead{50, 20, 2};
constexpr int kWatchPeriodMs = 1000;
// The door machine's list, F0-F126.
constexpr int kDoorParamCount = 127;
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

ParamSet CurrentSet(CliSession& session, bool door, bool* probeFailed) {
    Link& link = session.GetLink();
    *probeFailed = false;
    if (door) return ParamSet::Door;
    bool extended = false;
    if (link.BoardType == 0) {
        const std::optional<size_t> probe = Probe(link, kProbe);
        if (!probe) *probeFailed = true;
        extended = probe && *probe >= kExtendedRecordsLength;
    }
    return SelectSet(link.BoardType, extended);
}

int ParamCountOf(ParamSet set) {
    return set == ParamSet::Door ? kDoorParamCount : ParamCount(set);
}

// The value as the lists show it (a byte row its low byte).
uint16_t ShownValue(ParamSet set, int n, const ParamValue& value) {
    return static_cast<uint16_t>(std::stoul(FormatValue(set, n, value.valueText.c_str(), false)));
}

std::string ParamName(int n) {
    return "F" + std::to_string(n);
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
    bool probeFailed = false;
    *set = CurrentSet(session, args.door, &probeFailed);
    if (!probeFailed) return kExitOk;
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
    Out("board_type\t" + std::to_string(link.BoardType));
    if (auto update = DecodeGeneralReply(link.RxFrame.Buffer(), link.BoardType))
        Out("program\t" + FromGbk(update->text));

    // The reads of the general information page, in its order.
    struct Item {
        Request request;
        size_t count;
        bool checked;
    };
    std::vector<Item> items;
    if (link.BoardType == 1) {
        items.push_back({Request::Plain('A', '7'), 30, true});
    } else {
        items.push_back({Request::Plain('A', '2'), 19, false});
        items.push_back({Request::Plain('A', '7'), 30, false});
        items.push_back({Request::Plain('A', 'A'), 17, true});
    }
    BusyScope busy(link);
    for (const Item& item : items) {
        bool got = false;
        if (item.checked) {
            got = Exchange(link, item.request, {50, item.count, kGeneralTries});
        } else {
            for (int i = 0; i < kGeneralTries && !got; ++i)
                got = WriteAndRead(link, item.request, {50, item.count}) > 0;
        }
        if (!got) {
            CliSession::Error(std::string("no answer to ") + item.request.cls + item.request.cmd);
            return kExitNoAnswer;
        }
        const std::optional<GeneralUpdate> update =
            DecodeGeneralReply(link.RxFrame.Buffer(), link.BoardType);
        if (!update) continue;
        switch (update->field) {
            case GeneralField::ElevatorId:
                Out("id\t" + FromGbk(update->text));
                break;
            case GeneralField::Telephone:
                Out("telephone\t" + FromGbk(update->text));
                break;
            case GeneralField::RunCount:
                Out("run_count\t" + std::to_string(update->runCount));
                break;
            default:
                break;
        }
    }
    if (WriteAndRead(link, Request::Plain('A', '9'), kClockRead) > 0) {
        if (auto update = DecodeGeneralReply(link.RxFrame.Buffer(), link.BoardType);
            update && update->field == GeneralField::Clock)
            Out("clock\t" + update->text);
    }
    return kExitOk;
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
        if (!Exchange(link, Request::Plain('A', '0'), kStatusRead)) {
            CliSession::Error("the controller does not answer");
            return kExitNoAnswer;
        }
        const std::optional<ElevatorStatus> status =
            DecodeStatusReply(link.RxFrame.Buffer(), link.BoardType);
        std::optional<double> speed;
        if (Exchange(link, Request::Plain('A', '8'), kSpeedRead))
            speed = DecodeSpeedReply(link.RxFrame.Buffer());
        if (!status) {
            CliSession::Error("a status reply that cannot be read");
            return kExitNoAnswer;
        }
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
    const std::optional<size_t> probe = Probe(link, kRecordRead);
    if (!probe) {
        CliSession::Error("the controller does not answer");
        return kExitNoAnswer;
    }
    const bool longForm = *probe >= kExtendedRecordsLength;
    const int count = FaultRecordCount(longForm);
    {
        BusyScope busy(link);
        for (int index = 0; index < count; ++index) {
            session.Progress("故障记录 " + std::to_string(index + 1) + " / " +
                             std::to_string(count));
            const Request request =
                longForm ? Request::WithByte('A', '1', static_cast<uint8_t>(index))
                         : Request::WithChar('A', '1', "0123456789ABCDEF"[index & 0xF]);
            std::optional<FaultRecordData> record;
            for (int attempt = 0; attempt < kRecordTries && !record; ++attempt) {
                if (WriteAndRead(link, request, kRecordRead) == 0) continue;
                if (!EchoIs(link.RxFrame.Buffer(), 'A', '1')) continue;
                record = DecodeFaultRecord(link.RxFrame.Buffer(), longForm);
            }
            if (!record) {
                session.Progress("");
                CliSession::Error("no answer for fault record " + std::to_string(index));
                return kExitNoAnswer;
            }
            if (record->code == 0) continue;
            session.Progress("");
            Out(std::to_string(record->number) + "\t" + std::to_string(record->code) + "\t" +
                (record->floor ? std::to_string(*record->floor) : std::string("-")) + "\t" +
                record->time);
        }
        session.Progress("");
    }
    if (!args.clear) return kExitOk;

    if (!session.Confirm("确定清除全部故障记录吗？")) return kExitDeclined;
    if (const int code = session.EnsureAccess()) return code;
    const size_t read = WriteAndRead(link, Request::WithChar('F', 'R', '2'), kFaultReset);
    if (read == 0) {
        CliSession::Error("no answer to the reset");
        return kExitNoAnswer;
    }
    if (!FaultResetDone(link.RxFrame.Buffer(), link.BoardType)) {
        CliSession::Error("the controller did not clear the fault records");
        return kExitFailure;
    }
    CliSession::Error("fault records cleared");
    return kExitOk;
}

int RunParamsRead(CliSession& session, const CliArgs& args) {
    ParamSet set = ParamSet::A;
    if (const int code = OpenParamSet(session, args, &set)) return code;
    Link& link = session.GetLink();
    const int count = ParamCountOf(set);
    std::vector<ParamRecord> records;
    std::string csv = "parameter,value,text\n";
    {
        BusyScope busy(link);
        for (int n = 0; n < count; ++n) {
            session.Progress("F " + std::to_string(n) + " / " + std::to_string(count - 1));
            const std::optional<ParamValue> value =
                ReadParameter(link, static_cast<uint8_t>(n), kParamRead, ReadCheck::Checked);
            if (!value) {
                // The door machine's list ends where it falls silent.
                if (set == ParamSet::Door && n > 0) break;
                session.Progress("");
                CliSession::Error("no answer for " + ParamName(n));
                return kExitNoAnswer;
            }
            const uint16_t shown = ShownValue(set, n, *value);
            const std::string text = ParamText(set, n);
            session.Progress("");
            Out(ParamName(n) + "\t" + std::to_string(shown) + "\t" + text);
            records.push_back({static_cast<uint8_t>(n), shown});
            csv += ParamName(n) + "," + std::to_string(shown) + "," + CsvField(text) + "\n";
        }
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
    const int count = ParamCountOf(set);
    for (const ParamRecord& record : decoded.records) {
        if (record.number >= count || (set == ParamSet::Door && record.number == 0)) {
            CliSession::Error(args.inFile + " names " + ParamName(record.number) +
                              ", which this controller's list does not write");
            return kExitBadFile;
        }
    }

    // The differences: what the controller holds against the file, read
    // first, shown as the lists show them.
    struct Difference {
        int n;
        uint16_t now;
        uint16_t wanted;
    };
    std::vector<Difference> differences;
    std::map<int, bool> seen;
    {
        BusyScope busy(link);
        for (const ParamRecord& record : decoded.records) {
            if (seen[record.number]) continue;  // the last record of a number counts
            seen[record.number] = true;
            const std::optional<ParamValue> value =
                ReadParameter(link, record.number, kParamRead, ReadCheck::Checked);
            if (!value) {
                CliSession::Error("no answer for " + ParamName(record.number));
                return kExitNoAnswer;
            }
            uint16_t wanted = record.value;
            for (const ParamRecord& later : decoded.records)
                if (later.number == record.number) wanted = later.value;
            const uint16_t now = ShownValue(set, record.number, *value);
            if (now != wanted) differences.push_back({record.number, now, wanted});
        }
    }
    for (const Difference& d : differences)
        Out(ParamName(d.n) + "\t" + std::to_string(d.now) + "\t" + std::to_string(d.wanted));
    if (args.dryRun || differences.empty()) return kExitOk;

    if (!session.Confirm("确定写入 " + std::to_string(differences.size()) + " 个参数吗？"))
        return kExitDeclined;
    if (const int code = session.EnsureAccess()) return code;
    std::vector<std::string> unconfirmed;
    BusyScope busy(link);
    for (const Difference& d : differences) {
        const auto n = static_cast<uint8_t>(d.n);
        for (int attempt = 0; attempt < kParamWriteTries; ++attempt) {
            const bool replied = WriteParameter(link, n, d.wanted, kParamWrite);
            const bool taken =
                replied && (set == ParamSet::Door ? DoorWriteAcknowledged(link.RxFrame)
                                                  : WriteAcknowledged(link.RxFrame));
            if (taken) break;
        }
        // The controller's word is the read-back, as on the pages.
        const std::optional<ParamValue> back =
            ReadParameter(link, n, kParamRead, ReadCheck::Checked);
        const bool confirmed = back && ShownValue(set, d.n, *back) == d.wanted;
        Out("written\t" + ParamName(d.n) + "\t" + std::to_string(d.now) + "\t" +
            std::to_string(d.wanted) + "\t" + (confirmed ? "ok" : "not confirmed"));
        if (!confirmed) unconfirmed.push_back(ParamName(d.n));
    }
    if (unconfirmed.empty()) return kExitOk;
    std::string names;
    for (const std::string& name : unconfirmed) names += (names.empty() ? "" : ", ") + name;
    CliSession::Error("not confirmed by the controller: " + names);
    return kExitNotConfirmed;
}

}  // namespace zevido::cli
