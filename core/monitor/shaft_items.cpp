/*
 * Holds the extra shaft items of each board family as constant tables, whose row order is the
 * order of reading and listing.
 */
#include "core/monitor/shaft_data.h"

namespace zevido {

namespace {
// clang-format off
const ShaftItem kItemsType1[] = {
    {64, "平层插板长度平层开关间距之和"},
    {65, "平层开关中心距"},
    {66, "1层上强慢开关位置"},
    {67, "2层上强慢开关位置"},
    {68, "3层上强慢开关位置"},
    {69, "4层上强慢开关位置"},
    {70, "1层下强慢开关位置"},
    {71, "2层下强慢开关位置"},
    {72, "3层下强慢开关位置"},
    {73, "4层下强慢开关位置"},
};

const ShaftItem kItemsOther[] = {
    {49, "平层插板长度平层开关间距之和"},
    {50, "双层上强慢开关位置"},
    {51, "单层上强慢开关位置"},
    {52, "双层下强慢开关位置"},
    {53, "单层下强慢开关位置"},
};
// clang-format on
}  // namespace

// The count follows the table size, and the returned pointer stays valid because the tables have
// static storage.
ShaftItems ShaftExtraItems(int boardType) {
    if (boardType == 1) return {kItemsType1, sizeof kItemsType1 / sizeof kItemsType1[0]};
    return {kItemsOther, sizeof kItemsOther / sizeof kItemsOther[0]};
}

}  // namespace zevido
