/*
 * Turns the words of a `zevido-cli` command line into a `CliArgs` and builds the text for
 * `--help`. ParseCliArgs goes through the words once, sorting options into fields and the rest
 * into a list; it then picks the command from that list and last refuses options that do not go
 * with it. LanguageAsked reads the language on its own, without a full parse. The help is put
 * together from tables of Chinese source strings, translated when the text is built. Tables and
 * parser share no data, so a new command or option has to be added to both.
 */
#include "cli/cli_args.h"

#include <QCoreApplication>
#include <cstdlib>

#include "cli/exit_codes.h"
#include "core/wire/link_settings.h"

namespace zevido::cli {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(zevido::cli::Args)
};

// The help text's entries: what is typed, then what it does. The
// descriptions are translated whole, each with its own line breaks; the
// layout puts them in one column.
struct HelpEntry {
    // Printed untranslated. EntryLines counts its bytes as columns, so it has to stay ASCII for
    // the descriptions to line up.
    const char* synopsis;
    // Must not end in a newline: Indented would put padding after it, and EntryLines adds the
    // newline itself.
    const char* description;
};

// QT_TRANSLATE_NOOP only marks the string for the translation tools; the array keeps the Chinese
// text, which is the key for the lookup in Shown. A changed wording needs its translation entry
// changed too, or the help falls back to Chinese.
const char kUsage[] = QT_TRANSLATE_NOOP("zevido::cli::Help",
                                        "用法：zevido-cli [选项] 命令\n"
                                        "在一个串口上与电梯控制器（--door 时为它的门机）通讯，\n"
                                        "供脚本和维修台使用。结果写到标准输出，每项一行，字段\n"
                                        "之间用制表符分隔；消息和进度写到标准错误。\n");
const char kCommandsHeading[] = QT_TRANSLATE_NOOP("zevido::cli::Help", "命令：");
const char kOptionsHeading[] = QT_TRANSLATE_NOOP("zevido::cli::Help", "选项：");
const char kExitCodesHeading[] = QT_TRANSLATE_NOOP("zevido::cli::Help", "退出码：");

const HelpEntry kCommands[] = {
    {"ports",
     QT_TRANSLATE_NOOP("zevido::cli::Help", "COM1 至 COM14 的串口：名称、设备、系统所知的信息")},
    {"info", QT_TRANSLATE_NOOP("zevido::cli::Help",
                               "主板类型、程序名称、电梯编号、电话号码、运行次数\n"
                               "和时钟（键、制表符、值）")},
    {"status [--watch [--count N]]",
     QT_TRANSLATE_NOOP("zevido::cli::Help",
                       "楼层、模式、门和速度，每次查询一行（--watch 时\n"
                       "每秒一次，直到中断或满 N 行）")},
    {"faults [--clear]", QT_TRANSLATE_NOOP("zevido::cli::Help",
                                           "存储的故障记录：序号、代码、楼层、时间；\n"
                                           "--clear 清除它们")},
    {"params read [-o FILE.F] [--csv FILE]",
     QT_TRANSLATE_NOOP("zevido::cli::Help",
                       "每个参数：名称（F20）、值、说明；也写入参数文件\n"
                       "和 CSV 文件（其第一行注明主板类型和参数表）")},
    {"params write FILE [--dry-run] [--force]",
     QT_TRANSLATE_NOOP("zevido::cli::Help",
                       "FILE 是参数文件（.F）或 params read --csv 的 CSV，\n"
                       "发送之前先检查；与控制器不同的参数每个一行（名称、\n"
                       "控制器的值、文件的值）；只写入这些，并逐个读回确认\n"
                       "（名称、旧值、新值、ok 或 not confirmed）；\n"
                       "--dry-run 只列出它们；--force 也写入其他参数表或\n"
                       "另一目标的文件（说明它是什么）；Ctrl+C 在正在写的\n"
                       "参数之后停止")},
    {"record [--duration S] [--until-fault [--after S]] [--csv FILE] [--io]",
     QT_TRANSLATE_NOOP("zevido::cli::Help",
                       "把状态（--io 时还有 I/O）记录到历史文件中，直到\n"
                       "过了 S 秒、第一个故障事件之后 S 秒（默认：故障追踪\n"
                       "的事后时间）或按下 Ctrl+C；每个故障事件一行\n"
                       "（fault、时间、代码、说明），最后是这次记录（编号、\n"
                       "秒数、样本数）；--csv 在每个样本到来时写入它")},
    {"history [--door]", QT_TRANSLATE_NOOP("zevido::cli::Help",
                                           "窗口和 zevido-cli 共用的历史文件：参数快照（完整的\n"
                                           "读取），然后是确认的写入，最新的在前（--door：门机\n"
                                           "的），然后是记录和故障追踪。\n"
                                           "snapshot、时间、页面、主板类型、参数表、程序名称、\n"
                                           "电梯编号、值的个数；write、时间、页面、主板类型、\n"
                                           "参数表、程序名称、电梯编号、参数、旧值、新值、来源\n"
                                           "（edit、import、compare、cli）；recording、编号、\n"
                                           "开始时间、秒数、状态、样本数、故障事件数、来源、\n"
                                           "主板类型、程序、电梯编号、端口；trace、编号、时间、\n"
                                           "代码、说明、记录、起止（秒）、complete 或 recording")},
    {"history --shared [--controller ID]",
     QT_TRANSLATE_NOOP("zevido::cli::Help",
                       "团队的共享历史，最早的在前：snapshot、时间、电梯\n"
                       "编号、程序、工程师、笔记本电脑、页面、值的个数；\n"
                       "或 write，同样六项，然后是参数、旧值、新值、来源；\n"
                       "或 recording、开始时间、同样四项、编号、结束时间、\n"
                       "秒数、状态、样本数、I/O 样本数、故障事件数、来源、\n"
                       "主板类型；或 trace、时间、同样四项、编号、代码、\n"
                       "说明、记录、起、止、样本数、I/O 样本数。\n"
                       "本机等待发送的记录先发送")},
};

const HelpEntry kOptions[] = {
    {"--port COMn|DEVICE|rfc2217://HOST:PORT|tcp://HOST:PORT",
     QT_TRANSLATE_NOOP("zevido::cli::Help",
                       "串口：设置中的 COM 编号、设备路径，或网络上的串口\n"
                       "服务器（RFC 2217 设定它的线路；纯 TCP 服务器保持\n"
                       "自己的波特率）；后三种不需要设置文件")},
    {"--baud N", QT_TRANSLATE_NOOP("zevido::cli::Help",
                                   "波特率（默认：存储的电梯波特率，--door 时为存储\n"
                                   "的门机波特率；否则 9600，门机 38400）")},
    {"--special-code C",
     QT_TRANSLATE_NOOP("zevido::cli::Help", "专用码（默认：存储的专用码，否则为程序内定的）")},
    {"--door", QT_TRANSLATE_NOOP("zevido::cli::Help", "与门机通讯（params 和 history）")},
    {"--fast", QT_TRANSLATE_NOOP("zevido::cli::Help",
                                 "快速通讯：整个应答到齐后每次通讯立即继续（默认：\n"
                                 "存储的设置，否则关闭）")},
    {"--password-file FILE",
     QT_TRANSLATE_NOOP("zevido::cli::Help",
                       "控制器的密码（主板类型 1），FILE 的第一行；没有它时\n"
                       "在终端上询问密码，不回显。密码从不取自命令行，也\n"
                       "从不写到任何地方。")},
    {"--force",
     QT_TRANSLATE_NOOP("zevido::cli::Help", "params write：仍然写入其他参数表或另一目标的文件")},
    {"--history-file FILE",
     QT_TRANSLATE_NOOP("zevido::cli::Help", "record 和 history：用这个历史文件，而不是用户的")},
    {"--yes", QT_TRANSLATE_NOOP("zevido::cli::Help",
                                "faults --clear 和 params write 之前不提问（没有它时\n"
                                "在终端上提问，没有终端则拒绝）")},
    {"--history-server URL", QT_TRANSLATE_NOOP("zevido::cli::Help",
                                               "这次运行的共享历史，\n"
                                               "postgresql://USER@HOST:PORT/DB（默认：存储的\n"
                                               "地址）；密码来自 ~/.pgpass 或密钥环")},
    {"--lang zh|en", QT_TRANSLATE_NOOP("zevido::cli::Help",
                                       "这次运行的语言，中文或英文（默认：窗口保存的选择，\n"
                                       "否则为系统的语言）")},
    {"--help", QT_TRANSLATE_NOOP("zevido::cli::Help", "本说明")},
    {"--version", QT_TRANSLATE_NOOP("zevido::cli::Help", "程序的版本")},
};

struct ExitCodeEntry {
    int code;
    const char* meaning;
};

const ExitCodeEntry kExitCodes[] = {
    {kExitOk, QT_TRANSLATE_NOOP("zevido::cli::Help", "完成")},
    {kExitFailure, QT_TRANSLATE_NOOP("zevido::cli::Help", "控制器拒绝了命令，或无法执行")},
    {kExitUsage, QT_TRANSLATE_NOOP("zevido::cli::Help", "命令行有误")},
    {kExitNoPort,
     QT_TRANSLATE_NOOP("zevido::cli::Help", "没有串口：没有给出也没有存储，或无法打开")},
    {kExitNoAnswer,
     QT_TRANSLATE_NOOP("zevido::cli::Help", "控制器（或门机）无应答，或读取没有完整结束")},
    {kExitAccessRefused,
     QT_TRANSLATE_NOOP("zevido::cli::Help", "访问被拒绝：没有密码、密码错误，或登录被拒绝")},
    {kExitBadFile, QT_TRANSLATE_NOOP("zevido::cli::Help",
                                     "文件有误：无法读取、不是参数文件、属于其他参数表\n"
                                     "或目标（没有 --force 时），或无法写入")},
    {kExitNotConfirmed,
     QT_TRANSLATE_NOOP("zevido::cli::Help", "读回没有确认的写入（在标准错误上列出）")},
    {kExitDeclined,
     QT_TRANSLATE_NOOP("zevido::cli::Help", "已拒绝：问题的回答是否，或没有终端可以提问")},
    {kExitInterrupted, QT_TRANSLATE_NOOP("zevido::cli::Help",
                                         "params write 时被中断（Ctrl+C）：说明写入了什么、\n"
                                         "没有写入什么")},
    {kExitServer,
     QT_TRANSLATE_NOOP("zevido::cli::Help", "共享历史服务器无法连接或拒绝（原因在标准错误上）")},
};

QString Word(const std::string& text) {
    return QString::fromStdString(text);
}

// Where the descriptions start; a longer synopsis has its own line.
constexpr int kDescriptionColumn = 29;

// Looks the text up at each call, so the result follows the translator installed at that moment.
// The context must match the one in the tables' QT_TRANSLATE_NOOP.
std::string Shown(const char* text) {
    return QCoreApplication::translate("zevido::cli::Help", text).toStdString();
}

// Every line of `text` after the first starts `indent` columns in.
std::string Indented(const std::string& text, size_t indent) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '\n') out += std::string(indent, ' ');
    }
    return out;
}

// `ports` makes a line of 7 characters and gets 22 spaces to reach column 29; `status [--watch
// [--count N]]` makes 30, so its description starts on the next line.
std::string EntryLines(const HelpEntry& entry) {
    std::string line = "  " + std::string(entry.synopsis);
    // At most 27 characters fit, which leaves two spaces or more before the description and keeps
    // the unsigned subtraction below from wrapping round.
    if (line.size() + 1 < kDescriptionColumn) {
        line += std::string(kDescriptionColumn - line.size(), ' ');
    } else {
        line += "\n" + std::string(kDescriptionColumn, ' ');
    }
    return line + Indented(Shown(entry.description), kDescriptionColumn) + "\n";
}

bool ToInt(const std::string& text, long min, long max, long* value) {
    // strtol would turn an empty string into 0 with nothing left over, which the check on `*end`
    // cannot tell from a real number.
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // A leftover character refuses text such as `9600x`. A number too big for a long comes back as
    // LONG_MAX or LONG_MIN, which the ranges used in this code shut out.
    if (*end != '\0' || v < min || v > max) return false;
    *value = v;
    return true;
}
}  // namespace

std::string CliHelpText() {
    std::string text = Shown(kUsage);
    text += "\n" + Shown(kCommandsHeading) + "\n";
    for (const HelpEntry& entry : kCommands) text += EntryLines(entry);
    text += "\n" + Shown(kOptionsHeading) + "\n";
    for (const HelpEntry& entry : kOptions) text += EntryLines(entry);
    text += "\n" + Shown(kExitCodesHeading) + "\n";
    for (const ExitCodeEntry& exit : kExitCodes) {
        std::string code = std::to_string(exit.code);
        // Pads the number to three columns. A code of four digits would make the unsigned
        // subtraction wrap round and the string constructor throw.
        code += std::string(3 - code.size(), ' ');
        // Two spaces and the three-column number make 5, so further lines of a meaning start under
        // its first.
        text += "  " + code + Indented(Shown(exit.meaning), 5) + "\n";
    }
    return text;
}

// Checks none of the other arguments, so it can give an answer even for a command line that
// ParseCliArgs refuses. The first `--lang` with a known value wins, while ParseCliArgs keeps the
// last and refuses an unknown one.
std::optional<Language> LanguageAsked(const std::vector<std::string>& args) {
    // `i + 1 < size()` also holds for an empty list, where `size() - 1` would wrap round, and it
    // passes over a final `--lang` without a value.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--lang") continue;
        if (const std::optional<Language> language = ParseLanguage(args[i + 1])) return language;
    }
    return std::nullopt;
}

// Writes `*parsed` only when it returns true. The caller must pass an empty `*error`, because text
// already there would be kept in place of the message for an unknown command.
bool ParseCliArgs(const std::vector<std::string>& args, CliArgs* parsed, std::string* error) {
    CliArgs result;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next word and moves `i` onto it, so the loop does not read it again as an
        // option. The word itself is not examined: `--port --door` makes `--door` the port.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size()) {
                *error = Texts::tr("%1 需要一个值").arg(Word(arg)).toStdString();
                return false;
            }
            *out = args[++i];
            return true;
        };
        std::string text;
        long number = 0;
        // Returns at once, so mistakes later on the line do not matter, but one before it has
        // already ended the parse. The fresh CliArgs drops what was read so far and leaves the
        // command at its default.
        if (arg == "--help" || arg == "-h") {
            *parsed = CliArgs{};
            return true;
        } else if (arg == "--version") {
            *parsed = CliArgs{};
            parsed->command = Command::Version;
            return true;
        } else if (arg == "--port") {
            if (!value(&result.port)) return false;
        } else if (arg == "--baud") {
            if (!value(&text)) return false;
            // The range is tested first so that the number fits an int when it is cast;
            // IsListedBaud then decides which rates are accepted.
            if (!ToInt(text, 1, 4000000, &number) || !IsListedBaud(static_cast<int>(number))) {
                *error =
                    Texts::tr("--baud %1：不是 1200 … 115200 之一").arg(Word(text)).toStdString();
                return false;
            }
            result.baud = static_cast<int>(number);
        } else if (arg == "--special-code") {
            if (!value(&text)) return false;
            // The range runs from `!` to `~`, so a space is refused. A character outside ASCII
            // already fails on length, as UTF-8 gives it several bytes.
            if (text.size() != 1 || text[0] < 0x21 || text[0] > 0x7E) {
                *error = Texts::tr("--special-code 需要一个可打印字符").toStdString();
                return false;
            }
            result.specialCode = text[0];
        } else if (arg == "--door") {
            result.door = true;
        } else if (arg == "--fast") {
            result.fast = true;
        } else if (arg == "--lang") {
            if (!value(&text)) return false;
            result.language = ParseLanguage(text);
            if (!result.language) {
                *error = Texts::tr("--lang 只取 zh 或 en").toStdString();
                return false;
            }
        } else if (arg == "--password-file") {
            if (!value(&result.passwordFile)) return false;
        } else if (arg == "--password" || arg.rfind("--password=", 0) == 0) {
            *error = Texts::tr(
                         "密码从不取自命令行：请用 --password-file FILE，或让 "
                         "zevido-cli 在终端上询问")
                         .toStdString();
            // Both spellings are caught here because the branch for unknown options quotes the
            // argument, and would print a password given as `--password=...`.
            return false;
        } else if (arg == "--yes" || arg == "-y") {
            result.yes = true;
        } else if (arg == "--watch") {
            result.watch = true;
        } else if (arg == "--count") {
            if (!value(&text)) return false;
            // The minimum of 1 leaves 0 to mean that no count was given, which is how the checks
            // after the loop read it.
            if (!ToInt(text, 1, 1000000000, &number)) {
                *error = Texts::tr("--count 需要一个正数").toStdString();
                return false;
            }
            result.count = static_cast<int>(number);
        } else if (arg == "--clear") {
            result.clear = true;
        } else if (arg == "-o" || arg == "--output") {
            if (!value(&result.outFile)) return false;
        } else if (arg == "--csv") {
            if (!value(&result.csvFile)) return false;
        } else if (arg == "--dry-run" || arg == "-n") {
            result.dryRun = true;
        } else if (arg == "--force") {
            result.force = true;
        } else if (arg == "--history-server") {
            if (!value(&result.historyServer)) return false;
        } else if (arg == "--shared") {
            result.shared = true;
        } else if (arg == "--controller") {
            if (!value(&result.controller)) return false;
        } else if (const int taken = TakeRecordOption(args, i, &result.record, error)) {
            if (taken < 0) return false;
            // `taken` counts the option together with its values, and the loop adds one itself:
            // for 2 words, `i` moves on by 1 here and by 1 there.
            i += static_cast<size_t>(taken - 1);
        } else if (arg.size() > 1 && arg[0] == '-') {
            *error = Texts::tr("未知选项 %1").arg(Word(arg)).toStdString();
            return false;
        } else {
            // Words keep their order but may stand between options, so `--door params read` and
            // `params --door read` mean the same.
            words.push_back(arg);
        }
    }
    // The count includes the command word: `params read` needs 2, `params write FILE` 3. A
    // mismatch sets `*error`, so the call has to stand last in each condition, where it runs only
    // once the name has matched.
    auto operands = [&](size_t expected) {
        if (words.size() == expected) return true;
        *error = Texts::tr("%1 的操作数个数不对").arg(Word(words[0])).toStdString();
        return false;
    };
    if (words.empty()) {
        *error = Texts::tr("没有命令（见 --help）").toStdString();
        return false;
    }
    const std::string& command = words[0];
    if (command == "ports" && operands(1)) {
        result.command = Command::Ports;
    } else if (command == "info" && operands(1)) {
        result.command = Command::Info;
    } else if (command == "status" && operands(1)) {
        result.command = Command::Status;
    } else if (command == "faults" && operands(1)) {
        result.command = Command::Faults;
    } else if (command == "params" && words.size() >= 2 && words[1] == "read" && operands(2)) {
        // The size test comes before `words[1]` is read; a bare `params` matches neither branch
        // and is reported as an unknown command.
        result.command = Command::ParamsRead;
    } else if (command == "params" && words.size() >= 2 && words[1] == "write" && operands(3)) {
        result.command = Command::ParamsWrite;
        result.inFile = words[2];
    } else if (command == "record" && operands(1)) {
        result.command = Command::Record;
    } else if (command == "history" && operands(1)) {
        result.command = Command::History;
    } else {
        // A known command with the wrong number of operands ends up here as well: for `info x`,
        // operands has already set its message, which must not be replaced.
        if (error->empty())
            *error = Texts::tr("未知命令 %1（见 --help）").arg(Word(command)).toStdString();
        return false;
    }
    // Options that belong to another command are a mistake worth saying.
    const bool statusOptions = result.watch || result.count > 0;
    const bool readOptions = !result.outFile.empty() || !result.csvFile.empty();
    // `--csv` belongs to two commands, `-o` to one: `record --csv f` makes this true and passes,
    // `record -o f` makes it false and is refused.
    const bool recordCsv = result.command == Command::Record && result.outFile.empty();
    // An empty string, 0 or false counts as not given. Some options also depend on each other:
    // `--count` needs `--watch`, `--controller` needs `--shared`, and `--shared` does not go with
    // `--door`. Options missing from this test, such as `--baud` or `--yes`, pass it with any
    // command.
    if ((statusOptions && result.command != Command::Status) ||
        (result.count > 0 && !result.watch) ||
        (result.clear && result.command != Command::Faults) ||
        (readOptions && result.command != Command::ParamsRead && !recordCsv) ||
        (result.record.AnyRecordOption() && result.command != Command::Record) ||
        (!result.record.historyFile.empty() && result.command != Command::Record &&
         result.command != Command::History) ||
        ((result.dryRun || result.force) && result.command != Command::ParamsWrite) ||
        ((result.shared || !result.controller.empty()) &&
         (result.command != Command::History || result.door)) ||
        (!result.controller.empty() && !result.shared) ||
        (result.door && result.command != Command::ParamsRead &&
         result.command != Command::ParamsWrite && result.command != Command::History)) {
        *error = Texts::tr("有选项不能与 %1 一起用（见 --help）").arg(Word(command)).toStdString();
        return false;
    }
    // Runs before `*parsed` is written, so a refusal here still leaves the caller's value as it
    // was.
    if (!CheckRecordArgs(result.record, error)) return false;
    *parsed = result;
    return true;
}

}  // namespace zevido::cli
