#include "core/params/text_sets.h"

namespace zevido {

// Status line texts by message code, code 0 first: string ids 182-203. Code 21
// is a row of blanks that overwrites the previous message.
// clang-format off
const char* const kStatusMessageTexts[22] = {
    /* 0 */ "安全回路断开",
    /* 1 */ "电梯故障",
    /* 2 */ "电机过热",
    /* 3 */ "电梯超载",
    /* 4 */ "安全触板动作",
    /* 5 */ "开门按键动作",
    /* 6 */ "厅门锁短接",
    /* 7 */ "电梯开门中",
    /* 8 */ "电梯关门中",
    /* 9 */ "关门限位动作",
    /* 10 */ "上行限位",
    /* 11 */ "下行限位",
    /* 12 */ "门锁闭合",
    /* 13 */ "KMY 触点检测中",
    /* 14 */ "KMB 触点检测中",
    /* 15 */ "零速保持",
    /* 16 */ "电梯满载/直驶",
    /* 17 */ "电梯运行中",
    /* 18 */ "电梯门锁断开",
    /* 19 */ "井道学习未完成",
    /* 20 */ "检测变频器使能",
    /* 21 */ "                   ",
};
// clang-format on

}  // namespace zevido
