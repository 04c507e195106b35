#include "core/params/bit_label_table.h"

#include "core/params/bit_labels.h"

namespace zevido {

// clang-format off
// Key texts of the parameter sets in the order they are compared. Set B has
// texts of its own; those equal to a key here share its labels.
const BitLabelKey kBitLabelKeys[] = {
    {"主板输入常开/常闭设定(对应X0到X15)", 26, BitLabelForm::Input, 0},
    {"输入类型X0-15", 890, BitLabelForm::Input, 0},
    {"主板输入常开/常闭设定(对应X16到X31)", 27, BitLabelForm::Input, 16},
    {"输入类型X16-31", 891, BitLabelForm::Input, 16},
    {"主轿厢板输入常开/常闭设定(对应TX0到TX15)", 28, BitLabelForm::CarInput, 0},
    {"输入类型TX0-15", 892, BitLabelForm::CarInput, 0},
    {"主轿厢板输入常开/常闭设定(对应TX16到31)", 29, BitLabelForm::CarInput, 16},
    {"输入类型TX16-31", 893, BitLabelForm::CarInput, 16},
    {"单梯设定的服务层(对应1到16层)", 30, BitLabelForm::Floors, 1},
    {"停靠层站1-16", 894, BitLabelForm::Floors, 1},
    {"单梯设定的服务层(对应17到32层)", 31, BitLabelForm::Floors, 17},
    {"停靠层站17-32", 895, BitLabelForm::Floors, 17},
    {"单梯设定的服务层(对应33到48层)", 32, BitLabelForm::Floors, 33},
    {"停靠层站33-48", 896, BitLabelForm::Floors, 33},
    {"每层楼前门能否开门设定值（对应1到16实层）", 51, BitLabelForm::Floors, 1},
    {"前开门允许1-16", 915, BitLabelForm::Floors, 1},
    {"每层楼前门能否开门设定值（对应17到32实层）", 52, BitLabelForm::Floors, 17},
    {"前开门运许17-32", 916, BitLabelForm::Floors, 17},
    {"每层楼前门能否开门设定值（对应33到48实层）", 53, BitLabelForm::Floors, 33},
    {"前开门允许33-48", 917, BitLabelForm::Floors, 33},
    {"每层楼后门能否开门设定值（对应1到16实层）", 54, BitLabelForm::Floors, 1},
    {"后开门允许1-16", 918, BitLabelForm::Floors, 1},
    {"每层楼后门能否开门设定值（对应17到32实层）", 55, BitLabelForm::Floors, 17},
    {"后开门允许17-32", 919, BitLabelForm::Floors, 17},
    {"每层楼后门能否开门设定值（对应33到48实层）", 56, BitLabelForm::Floors, 33},
    {"后开门允许33-48", 920, BitLabelForm::Floors, 33},
    {"单梯和并联时NS－SW功能时设定的服务层（对应1到16层）", 138, BitLabelForm::Floors, 1},
    {"NS-SW 1-16层", 1002, BitLabelForm::Floors, 1},
    {"单梯和并联时NS－SW功能时设定的服务层（对应17到32层）", 139, BitLabelForm::Floors, 17},
    {"NS-SW 17-32层", 1003, BitLabelForm::Floors, 17},
    {"单梯和并联时NS－SW功能时设定的服务层（对应33到48层）", 140, BitLabelForm::Floors, 33},
    {"NS-SW 33-48层", 1004, BitLabelForm::Floors, 33},
    {"停靠层站49-64", 1055, BitLabelForm::Floors, 49},
    {"前开门允许49-64", 1056, BitLabelForm::Floors, 49},
    {"后开门允许49-64", 1057, BitLabelForm::Floors, 49},
    {"NS-SW 49-64层", 1064, BitLabelForm::Floors, 49},
    {"X0-X15输入点的常开或常闭设置", 1145, BitLabelForm::NamedX0, 0},
    {"X16-X31输入点的常开或常闭设置", 1146, BitLabelForm::NamedX16, 0},
    {"TX0-TX15输入点的常开或常闭设置", 1147, BitLabelForm::NamedTX0, 0},
    {"TX16-TX31输入点的常开或常闭设置", 1148, BitLabelForm::CarInput, 16},
    {"设定1-15层是否可停靠", 1149, BitLabelForm::Floors15, 1},
    {"1-15层前开门允许（对应实层）", 1170, BitLabelForm::Floors15, 1},
    {"1-15层后开门允许（对应实层）", 1173, BitLabelForm::Floors15, 1},
    {"1-15楼真层向量", 1254, BitLabelForm::Floors15, 1},
};
const size_t kBitLabelKeyCount = sizeof(kBitLabelKeys) / sizeof(kBitLabelKeys[0]);

const char* const kNamedInputsX0[16] = {
    /* bit 0 */ "X0上行限位",
    /* bit 1 */ "X1下行限位",
    /* bit 2 */ "X2上单层强慢",
    /* bit 3 */ "X3下单层强慢",
    /* bit 4 */ "X4上平层开关",
    /* bit 5 */ "X5下平层开关",
    /* bit 6 */ "X6上行信号",
    /* bit 7 */ "X7下行信号",
    /* bit 8 */ "X8",
    /* bit 9 */ "X9消防开关",
    /* bit 10 */ "X10安全回路",
    /* bit 11 */ "X11厅门锁回路",
    /* bit 12 */ "X12",
    /* bit 13 */ "X13",
    /* bit 14 */ "X14",
    /* bit 15 */ "X15",
};
const char* const kNamedInputsX16[16] = {
    /* bit 0 */ "X16",
    /* bit 1 */ "X17锁梯开关",
    /* bit 2 */ "X18火灾管制",
    /* bit 3 */ "X19上多层强慢",
    /* bit 4 */ "X20下多层强慢",
    /* bit 5 */ "X21",
    /* bit 6 */ "X22",
    /* bit 7 */ "X23",
    /* bit 8 */ "X24前门开门到位",
    /* bit 9 */ "X25前门关门到位",
    /* bit 10 */ "X26前门安全触板",
    /* bit 11 */ "X27超载",
    /* bit 12 */ "X28满载",
    /* bit 13 */ "X29轻载",
    /* bit 14 */ "X30司机开关",
    /* bit 15 */ "X31专用开关",
};
const char* const kNamedInputsTX0[16] = {
    /* bit 0 */ "TX0司机直驶",
    /* bit 1 */ "TX1前门光幕",
    /* bit 2 */ "TX2后门光幕",
    /* bit 3 */ "TX3后门开门到位",
    /* bit 4 */ "TX4后门关门到位",
    /* bit 5 */ "TX5后门安全触板",
    /* bit 6 */ "TX6",
    /* bit 7 */ "TX7",
    /* bit 8 */ "TX8",
    /* bit 9 */ "TX9",
    /* bit 10 */ "TX10",
    /* bit 11 */ "TX11",
    /* bit 12 */ "TX12",
    /* bit 13 */ "TX13",
    /* bit 14 */ "TX14",
    /* bit 15 */ "TX15",
};
// clang-format on

}  // namespace zevido
