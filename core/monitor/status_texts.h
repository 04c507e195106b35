#pragma once
// The texts the status page shows for a decoded status and speed (UTF-8).

#include <string>

#include "core/monitor/status_reply.h"

namespace zevido {

// "检修", "消防", "独立", "锁梯", "司机" or "自动".
const char* ModeText(StatusMode mode);
// "开门", "关门" or "".
const char* DoorText(DoorMotion door);
// "超载", "满载" or "".
const char* LoadText(LoadState load);
// "门锁闭合" or "门锁开启".
const char* DoorLockText(bool closed);
// "运行" or "故障".
const char* RunText(bool running);
// "安全回路" or "".
const char* SafetyText(bool safetyCircuit);
// "群控" or "单梯".
const char* GroupText(bool groupControl);
// The speed line is SpeedLabel() followed by SpeedFigure(): "速度: %.2f m/s".
// "速度: ".
const char* SpeedLabel();
// "%.2f m/s", with a decimal point whatever the locale.
std::string SpeedFigure(double metresPerSecond);

}  // namespace zevido
