/*
 * Parses the recording options one at a time and then checks them as a set. TakeRecordOption
 * consumes the option at one index together with its value, and its result tells the caller how
 * far to move on. CheckRecordArgs belongs after the last option, since --after may stand before
 * --until-fault.
 */
#include "cli/record_args.h"

#include <QCoreApplication>
#include <cstdlib>

namespace zevido::cli {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(zevido::cli::Args)
};

// A week: longer than any night on site, short enough to catch a typo.
constexpr long kLongestS = 7L * 24 * 3600;

bool Seconds(const std::string& text, int* seconds) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "90" gives 90, while "90s" stops at the s and fails. For a
    // number too large strtol returns LONG_MAX, which the upper limit refuses.
    if (*end != '\0' || v < 1 || v > kLongestS) return false;
    *seconds = static_cast<int>(v);
    return true;
}
}  // namespace

int TakeRecordOption(const std::vector<std::string>& args, size_t i, RecordArgs* parsed,
                     std::string* error) {
    const std::string& arg = args[i];
    auto seconds = [&](std::optional<int>* out) {
        int value = 0;
        // The value is the next word, so an option that stands last fails here. `out` is untouched
        // on failure.
        if (i + 1 >= args.size() || !Seconds(args[i + 1], &value)) {
            *error = Texts::tr("%1 需要秒数（1 至 604800）")
                         .arg(QString::fromStdString(arg))
                         .toStdString();
            return -1;
        }
        *out = value;
        return 2;
    };
    if (arg == "--duration") return seconds(&parsed->durationS);
    if (arg == "--after") return seconds(&parsed->afterS);
    if (arg == "--until-fault") {
        parsed->untilFault = true;
        return 1;
    }
    if (arg == "--io") {
        parsed->io = true;
        return 1;
    }
    if (arg == "--history-file") {
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            *error = Texts::tr("%1 需要一个值").arg(QString::fromStdString(arg)).toStdString();
            return -1;
        }
        parsed->historyFile = args[i + 1];
        return 2;
    }
    return 0;
}

bool CheckRecordArgs(const RecordArgs& args, std::string* error) {
    if (args.afterS && !args.untilFault) {
        *error = Texts::tr("--after 只与 --until-fault 一起用").toStdString();
        return false;
    }
    return true;
}

}  // namespace zevido::cli
