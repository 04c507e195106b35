/*
 * Carries out the commands: all but the port list talk to the controller through the session's
 * Link, print tab-separated lines on standard output, report trouble through CliSession::Error and
 * return an exit code. Connect comes first, because link.BoardType, which several decoders need,
 * is read after it. The parameter commands go on through OpenParamSet, which finds the list that
 * names, values and counts then depend on. PrepareParamFiles must run before RunParamsWrite, which
 * takes the file it loaded. Whatever changes the controller asks for confirmation first and for
 * access second.
 */
#include "cli/cli_commands.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringDecoder>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "cli/exit_codes.h"
#include "cli/cli_history.h"
#include "cli/interrupt.h"
#include "core/monitor/echo_reply.h"
#include "core/monitor/fault_record.h"
#include "core/monitor/general_reply.h"
#include "core/monitor/speed_reply.h"
#include "core/monitor/status_reply.h"
#include "core/params/param_catalogue.h"
#include "core/params/param_csv.h"
#include "core/params/param_file_check.h"
#include "core/params/param_file_codec.h"
#include "core/wire/load_reader.h"
#include "i18n/shown_text.h"
#include "link/exchange.h"
#include "link/general_read.h"
#include "link/param_client.h"
#include "link/param_service.h"
#include "link/port_identity.h"
#include "link/port_names.h"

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
// Both ends are included: n goes to DeviceForPort and is printed as COMn.
constexpr int kFirstPort = 1;
constexpr int kLastPort = 14;

// Free functions have no tr() of their own. This struct lends them one, and its string is the
// context translations are looked up under, so changing it loses the translated texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(zevido::cli::Commands)
};

QString Word(const std::string& text) {
    return QString::fromStdString(text);
}

void NoAnswer() {
    CliSession::Error(Texts::tr("控制器无应答"));
}

// Flushed line by line: standard output into a pipe is otherwise buffered in blocks, and a script
// following --watch would see nothing for a long time.
void Out(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// GBK bytes from the device go in, UTF-8 comes out, as toStdString encodes it.
std::string FromGbk(const std::string& bytes) {
    QStringDecoder decoder("GBK");
    const QString text = decoder.decode(QByteArray::fromStdString(bytes));
    return text.toStdString();
}

// The line speed waits in the event loop, so that the port's signals still
// come through (a device that went away).
void Pause(int ms) {
    // A nested loop: events are handled while it runs, and the timer ends it after ms.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Motion goes before the lock: a door that is opening or closing is named so whatever the lock
// says, and only a door at rest is judged by it. The words are not translated, so scripts can
// compare them.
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
    // One cause is given, by rank: giving up outranks a spoiled reply, and silence is what
    // remains. doorMachine only changes the words for giving up. The exit code is the same for all
    // three.
    const QString missing = Word(MissingItemsText(result.missing, name));
    const QString why =
        result.gaveUp ? (doorMachine ? Texts::tr("门机不再应答") : Texts::tr("控制器不再应答"))
        : result.spoiled ? Texts::tr("应答没有通过检查")
                         : Texts::tr("无应答");
    CliSession::Error(Texts::tr("读取不完整（%1），缺少：%2").arg(why, missing));
    return kExitNoAnswer;
}

// Common start of the commands that talk to the elevator controller.
int Connect(CliSession& session, bool door) {
    // Zero means connected, so callers can write "if (code) return code". The door machine is not
    // asked for a board type; its first exchange is the detection in OpenParamSet.
    if (door) return kExitOk;
    if (session.QueryBoard()) return kExitOk;
    CliSession::Error(session.BoardQueryFailure());
    return kExitNoAnswer;
}

// Connects and finds the parameter list the controller (or the door
// machine) has; an exit code when it does not answer.
int OpenParamSet(CliSession& session, const CliArgs& args, ParamSet* set) {
    // *set is written only on success; after a failure it still holds the caller's initial value.
    if (const int code = Connect(session, args.door)) return code;
    const std::optional<ParamSet> detected = DetectParamSet(session.GetLink(), args.door);
    if (detected) {
        *set = *detected;
        return kExitOk;
    }
    NoAnswer();
    return kExitNoAnswer;
}

// Writes a file of `params read`; false when it could not, said on
// standard error.
bool SaveOutput(const std::string& path, const std::string& bytes) {
    std::string why;
    if (SaveWhole(path, bytes, &why)) return true;
    CliSession::Error(Texts::tr("无法写入 %1：%2").arg(Word(path), Word(why)));
    return false;
}

}  // namespace

int RunPorts() {
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        const QString device = DeviceForPort(n);
        // A number without a device is left out rather than printed empty, so the list may have
        // gaps.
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
    // Drops the program name read, which must be the first item. The indexes in result.missing
    // count from the shortened list, so the naming function at the end has to look in this same
    // vector.
    items.erase(items.begin());
    if (!session.ProgramName().empty()) Out("program\t" + FromGbk(session.ProgramName()));
    BusyScope busy(link);
    // Lines are printed as the updates come in, so what was read before a failure stays on
    // standard output even when the command ends with an error.
    const LoadResult result =
        ReadGeneralInformation(link, items,
                               [](const GeneralUpdate& update) {
                                   if (update.field == GeneralField::ElevatorId)
                                       Out("id\t" + FromGbk(update.text));
                                   if (update.field == GeneralField::Telephone)
                                       Out("telephone\t" + FromGbk(update.text));
                                   if (update.field == GeneralField::RunCount)
                                       Out("run_count\t" + std::to_string(update.runCount));
                               },
                               {});
    // The clock is an extra: without an answer its line is simply absent, and the exit code still
    // depends on the load above alone.
    if (const auto clock = ExchangeDecoded(
            link, Request::Plain('A', '9'), {kClockRead.settleMs, 1}, [&](const VerifiedReply& r) {
                return DecodeGeneralField(r, boardType, GeneralField::Clock);
            })) {
        Out("clock\t" + clock->text);
    }
    if (result.Complete()) return kExitOk;
    // A missing item is named by its request letters: class 'A' and command '9' would give "A9".
    return ReportIncomplete(result, [&items](int i) {
        const Request& r = items[static_cast<size_t>(i)].request;
        return std::string{r.cls, r.cmd};
    });
}

int RunStatus(CliSession& session, const CliArgs& args) {
    if (const int code = Connect(session, false)) return code;
    Link& link = session.GetLink();
    // The flag is looked at only before a poll, so Ctrl+C lets the line in hand be finished and
    // the command then ends with kExitOk.
    const InterruptScope interrupt;
    int lines = 0;
    while (!interrupt.Interrupted()) {
        QElapsedTimer poll;
        poll.start();
        const int boardType = link.BoardType;
        const std::optional<ElevatorStatus> status = ExchangeDecoded(
            link, Request::Plain('A', '0'), kStatusRead, [boardType](const VerifiedReply& reply) {
                return DecodeStatusReply(reply, boardType);
            });
        // One status without an answer, after the exchange's own tries, ends a watch too; it does
        // not skip to the next period.
        if (!status) {
            NoAnswer();
            return kExitNoAnswer;
        }
        // Speed is optional, unlike the status: without it the line is still printed, with "-" in
        // that column.
        const std::optional<double> speed =
            ExchangeDecoded(link, Request::Plain('A', '8'), kSpeedRead, DecodeSpeedReply);
        char speedText[32] = "-";
        if (speed) std::snprintf(speedText, sizeof speedText, "%.2f", *speed);
        Out("floor=" + status->floorName + "\tmode=" + StatusModeKeyword(status->mode) +
            "\tdoor=" + DoorName(*status) + "\tspeed=" + speedText +
            "\tfault=" + (status->running ? "no" : "yes"));
        ++lines;
        if (!args.watch || (args.count > 0 && lines >= args.count)) break;
        // The period runs from start to start: a poll that took 300 ms is followed by a pause of
        // 700 ms, and one that took 1200 ms by none.
        const qint64 left = kWatchPeriodMs - poll.elapsed();
        if (left > 0) Pause(static_cast<int>(left));
    }
    return kExitOk;
}

int RunFaults(CliSession& session, const CliArgs& args) {
    if (const int code = Connect(session, false)) return code;
    Link& link = session.GetLink();
    // The length of the probe's reply decides the form of the records, and with it their count,
    // the request and the decoder. All three must follow the same longForm.
    const std::optional<size_t> probe = Probe(link, kProbe);
    if (!probe) {
        NoAnswer();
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
                // The long form sends the index as a raw byte, the short form as one hex digit:
                // index 10 goes out as the character 'A'. The mask keeps the lookup inside the 16
                // digits.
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
                // Code 0 is an empty record: it counts as read but is not listed. The progress
                // text is cleared first so that it does not mix with the line.
                if (record && record->code != 0) {
                    session.Progress({});
                    Out(std::to_string(record->number) + "\t" + std::to_string(record->code) +
                        "\t" + (record->floor ? std::to_string(*record->floor) : std::string("-")) +
                        "\t" + record->time);
                }
                return ItemReadOf(record.has_value(), heard);
            },
            [&](int done) {
                // done counts finished records, so the text names the next one: after 4 of 16 it
                // shows 5 / 16. After the last there is no next.
                if (done < count)
                    session.Progress(Texts::tr("故障记录 %1 / %2").arg(done + 1).arg(count));
                return true;
            });
        session.Progress({});
    }
    // This return stands before the clearing on purpose of order: with --clear, records that could
    // not all be read are not wiped.
    if (!result.Complete()) {
        return ReportIncomplete(
            result, [](int index) { return Texts::tr("记录 %1").arg(index).toStdString(); });
    }
    if (!args.clear) return kExitOk;

    // Declining costs nothing: the question comes before access is asked for, and both come before
    // the reset request is sent.
    if (!session.Confirm(Texts::tr("确定清除全部故障记录吗？"))) return kExitDeclined;
    if (const int code = session.EnsureAccess(WriteTarget::Elevator)) return code;
    const Answer answer = ExchangeOnce(link, Request::WithChar('F', 'R', '2'), kFaultReset);
    if (!answer) {
        CliSession::Error(Texts::tr("清除故障记录无应答"));
        return kExitNoAnswer;
    }
    // An answer alone is not success; its content has to say that the reset was done. Silence and
    // refusal have different exit codes.
    if (!FaultResetDone(*answer, link.BoardType)) {
        CliSession::Error(Texts::tr("控制器没有清除故障记录"));
        return kExitFailure;
    }
    // Success is said on standard error as well, which leaves standard output with the records
    // alone.
    CliSession::Error(Texts::tr("故障记录已清除"));
    return kExitOk;
}

// `input` is filled for params write only. For params read both output paths are checked and the
// first bad one decides the code; an empty path means the option was not given.
int PrepareParamFiles(const CliArgs& args, ParamFileInput* input) {
    if (args.command == Command::ParamsWrite) return LoadParamFile(args.inFile, input);
    if (args.command != Command::ParamsRead) return kExitOk;
    for (const std::string* path : {&args.outFile, &args.csvFile}) {
        if (path->empty()) continue;
        if (const int code = CheckOutputFile(*path)) return code;
    }
    return kExitOk;
}

int RunParamsRead(CliSession& session, const CliArgs& args) {
    // Only a starting value; OpenParamSet replaces it before it is used.
    ParamSet set = ParamSet::A;
    if (const int code = OpenParamSet(session, args, &set)) return code;
    const int count = ParamCount(set);
    // Parameters count from F0, so the total shown is the last number: a list of 60 runs up to F
    // 59 / 59, and done == 60 shows nothing.
    const ParamReading reading = ReadParamSet(session.GetLink(), set, [&](int done) {
        if (done < count) session.Progress(QStringLiteral("F %1 / %2").arg(done).arg(count - 1));
        return true;
    });
    session.Progress({});
    std::vector<ParamRecord> records;
    std::vector<ParamCsvRow> rows;
    // Printed before completeness is known, so a broken read still shows the values that came.
    // Only the history and the files below wait for a whole list.
    for (const ParamReading::Read& read : reading.values) {
        const std::string shown = ShownValue(set, read.value);
        // The text as the pages show it, in the run's language: what a
        // script reads are the name and the value.
        const std::string text = ShownText(TextId(set, read.item)).toStdString();
        Out(ParamName(read.item) + "\t" + shown + "\t" + text);
        // The file keeps the whole value the controller holds.
        records.push_back({static_cast<uint8_t>(read.item), read.value.value});
        rows.push_back({read.item, shown, text});
    }
    if (!reading.result.Complete()) {
        // A list cut short is no backup: no file is written as if whole.
        if (!args.outFile.empty() || !args.csvFile.empty())
            CliSession::Error(Texts::tr("没有写入文件"));
        return ReportIncomplete(reading.result, ParamName, args.door);
    }
    std::vector<ParamEntry> snapshot;
    for (const ParamRecord& record : records) snapshot.push_back({record.number, record.value});
    // Reached with a whole list only. It comes before the files, so a file that cannot be saved
    // does not keep the reading from the history.
    CliHistory(session, set).StoreRead(snapshot);
    if (!args.outFile.empty()) {
        const std::vector<uint8_t> bytes = EncodeParamFile(records);
        if (!SaveOutput(args.outFile, std::string(bytes.begin(), bytes.end()))) return kExitBadFile;
    }
    // The CSV comes second: when the parameter file fails, the command has already returned and no
    // CSV is written.
    if (!args.csvFile.empty() &&
        !SaveOutput(args.csvFile, WriteParamCsv(set, session.GetLink().BoardType, rows)))
        return kExitBadFile;
    return kExitOk;
}

namespace {

// One parameter to change: its F number, the value the controller held when it was read, and the
// full 16-bit value to send.
struct Difference {
    int n;
    ParamValue now;
    uint16_t wanted;
};

// A file that is not this list's is named for what it is, and written only
// with --force; true when it is written.
bool AcceptForList(const std::string& path, const ParamFileCheck& check, bool force) {
    if (check.Passed()) return true;
    const QString what = CheckText(path, check);
    // Some problems cannot be overridden: here the file is refused even with --force. The ones
    // that pass this test are left to the user below.
    if (!check.MayGoOn()) {
        CliSession::Error(what);
        return false;
    }
    if (!force) {
        CliSession::Error(Texts::tr("%1；没有写入（--force 仍然写入）").arg(what));
        return false;
    }
    CliSession::Error(check.notInList > 0
                          ? Texts::tr("%1；仍然写入（--force），但不写文件中本列表没有的 %2 个参数")
                                .arg(what)
                                .arg(check.notInList)
                          : Texts::tr("%1；仍然写入（--force）").arg(what));
    return true;
}

// Writes the differences in order, each confirmed by its read-back. Ctrl+C
// ends the run after the parameter in flight, with what was written and
// what was not.
int WriteDifferences(CliSession& session, ParamSet set,
                     const std::vector<Difference>& differences) {
    Link& link = session.GetLink();
    const auto shownWanted = [set](const Difference& d) {
        return FormatValue(set, d.n, ValueText(d.wanted).c_str());
    };
    std::vector<std::string> unconfirmed;
    // Declared outside the loop because it splits the list afterwards: entries before done were
    // attempted, those from done on were never sent.
    size_t done = 0;
    CliHistory history(session, set);
    {
        BusyScope busy(link);
        const InterruptScope interrupt;
        // A parameter without confirmation does not stop the run; it is noted and the next one is
        // written.
        for (; done < differences.size() && !interrupt.Interrupted(); ++done) {
            const Difference& d = differences[done];
            const WriteOutcome outcome =
                WriteConfirmed(link, set, static_cast<uint8_t>(d.n), ParamWrite{d.wanted, {}});
            // The controller's word is the read-back, as on the pages.
            const bool confirmed = outcome.Confirmed(d.wanted);
            // The history gets confirmed writes only, with the value before and the value after.
            if (confirmed) history.StoreWrite(d.n, d.now.value, d.wanted);
            Out("written\t" + ParamName(d.n) + "\t" + ShownValue(set, d.now) + "\t" +
                shownWanted(d) + "\t" + (confirmed ? "ok" : "not confirmed"));
            if (!confirmed) unconfirmed.push_back(ParamName(d.n));
        }
    }
    std::string names;
    for (const std::string& name : unconfirmed) names += (names.empty() ? "" : ", ") + name;
    if (!unconfirmed.empty()) CliSession::Error(Texts::tr("控制器没有确认：%1").arg(Word(names)));
    // Judged by what is left, not by the flag: Ctrl+C during the last parameter leaves nothing
    // over and counts as a finished run. When something is left, this code takes precedence over
    // kExitNotConfirmed.
    if (done < differences.size()) {
        std::vector<int> rest;
        for (size_t i = done; i < differences.size(); ++i) {
            const Difference& d = differences[i];
            Out("not written\t" + ParamName(d.n) + "\t" + ShownValue(set, d.now) + "\t" +
                shownWanted(d));
            rest.push_back(d.n);
        }
        // With 3 of 10 done, the last one written is differences[2]. The test for 0 also keeps
        // done - 1 from wrapping below the first element.
        const QString written = done == 0 ? Texts::tr("什么也没有写入")
                                          : Texts::tr("写入了 %2 个中的 %1 个，最后一个是 %3")
                                                .arg(done)
                                                .arg(differences.size())
                                                .arg(Word(ParamName(differences[done - 1].n)));
        CliSession::Error(Texts::tr("已中断：%1；没有写入：%2")
                              .arg(written, Word(MissingItemsText(rest, ParamName))));
        return kExitInterrupted;
    }
    return unconfirmed.empty() ? kExitOk : kExitNotConfirmed;
}

}  // namespace

int RunParamsWrite(CliSession& session, const CliArgs& args, const ParamFileInput& input) {
    ParamSet set = ParamSet::A;
    if (const int code = OpenParamSet(session, args, &set)) return code;
    Link& link = session.GetLink();
    const ParamFileList list = WholeList(set);
    const ParamFileCheck check = CheckFileForList(input.shape, list);
    if (!AcceptForList(input.path, check, args.force)) return kExitBadFile;
    if (check.holdsDoorF0)
        CliSession::Error(Texts::tr("F0 是门机的版本和功能码，从不写入：已略过"));
    const std::vector<ParamRecord> records = RecordsToWrite(check, list);
    // Nothing to write is no error, but it is said, so that an empty run is not taken for a
    // finished one.
    if (records.empty()) {
        CliSession::Error(Texts::tr("没有要写入的参数"));
        return kExitOk;
    }

    // The differences: what the controller holds against the file, read
    // first.
    std::vector<int> numbers;
    for (const ParamRecord& record : records) numbers.push_back(record.number);
    const ParamReading now = ReadParams(link, set, numbers, {});
    // A comparison with gaps would hide differences, so nothing is written after a partial read.
    // The missing items are positions in numbers and are turned back into F numbers here.
    if (!now.result.Complete()) {
        return ReportIncomplete(now.result, [&numbers](int item) {
            return ParamName(numbers[static_cast<size_t>(item)]);
        });
    }
    std::vector<Difference> differences;
    for (const ParamReading::Read& read : now.values) {
        // read.item is a position in the request, not an F number as in RunParamsRead: for a file
        // with F5 and F9, item 1 is records[1], which is F9. numbers must therefore keep the order
        // of records.
        const ParamRecord& record = records[static_cast<size_t>(read.item)];
        // A CSV holds what the lists show: a byte row's low byte.
        const uint16_t wanted =
            input.format == ParamFileFormat::Csv
                ? CsvValueToWrite(set, record.number, record.value, read.value.value)
                : record.value;
        // Equal values are dropped, so a second run with the same file sends nothing once all was
        // taken over.
        if (read.value.value != wanted) differences.push_back({record.number, read.value, wanted});
    }
    // The list of old and new values goes out before the question, so the user sees what is being
    // confirmed; --dry-run ends right after it.
    for (const Difference& d : differences)
        Out(ParamName(d.n) + "\t" + ShownValue(set, d.now) + "\t" +
            FormatValue(set, d.n, ValueText(d.wanted).c_str()));
    if (args.dryRun || differences.empty()) return kExitOk;

    if (!session.Confirm(Texts::tr("确定写入 %1 个参数吗？").arg(differences.size())))
        return kExitDeclined;
    // The access asked for depends on the list, since the elevator and the door machine are
    // separate targets.
    if (const int code = session.EnsureAccess(TargetOf(set))) return code;
    return WriteDifferences(session, set, differences);
}

}  // namespace zevido::cli
