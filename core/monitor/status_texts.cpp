/*
 * Maps decoded status values to fixed UTF-8 display texts and formats the speed figure. The
 * mapping functions return string literals, so callers need not free them and never get null; a
 * state with nothing to show gives an empty string.
 */
#include "core/monitor/status_texts.h"

#include <charconv>

namespace zevido {

const char* ModeText(StatusMode mode) {
    switch (mode) {
        case StatusMode::Inspection:
            return "检修";
        case StatusMode::FireService:
            return "消防";
        case StatusMode::Independent:
            return "独立";
        case StatusMode::LockedOut:
            return "锁梯";
        case StatusMode::Attendant:
            return "司机";
        case StatusMode::Automatic:
            break;
    }
    // Automatic shares this return with values outside the enum.
    return "自动";
}

const char* DoorText(DoorMotion door) {
    switch (door) {
        case DoorMotion::Opening:
            return "开门";
        case DoorMotion::Closing:
            return "关门";
        case DoorMotion::None:
            break;
    }
    return "";
}

const char* LoadText(LoadState load) {
    switch (load) {
        case LoadState::Overload:
            return "超载";
        case LoadState::Full:
            return "满载";
        case LoadState::Normal:
            break;
    }
    return "";
}

const char* DoorLockText(bool closed) {
    return closed ? "门锁闭合" : "门锁开启";
}

const char* RunText(bool running) {
    // False reads as a fault, not as a car standing still.
    return running ? "运行" : "故障";
}

const char* SafetyText(bool safetyCircuit) {
    return safetyCircuit ? "安全回路" : "";
}

const char* GroupText(bool groupControl) {
    return groupControl ? "群控" : "单梯";
}

const char* SpeedLabel() {
    return "速度: ";
}

std::string SpeedFigure(double metresPerSecond) {
    // to_chars, not printf: a Qt program runs under the user's locale, which
    // may turn the decimal point into a comma.
    // The buffer holds any double in fixed notation (at most 309 digits).
    char number[400];
    // Two decimals are fixed, so 1.5 gives "1.50 m/s".
    std::to_chars_result r =
        std::to_chars(number, number + sizeof number, metresPerSecond, std::chars_format::fixed, 2);
    // to_chars writes no terminating NUL, so the length must come from r.ptr; on an error it is 0
    // and only the unit is shown.
    const size_t length = r.ec == std::errc() ? static_cast<size_t>(r.ptr - number) : 0;
    return std::string(number, length) + " m/s";
}

}  // namespace zevido
