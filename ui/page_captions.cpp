#include "ui/page_captions.h"

namespace zevido {

namespace {
const char* const kCaptions[kPageCount] = {
    "电梯状态",  // TabStatus
    "一般参数",  // TabGeneral
    "井道数据",  // Tab4
    "I/O状态",   // TabIO
    "故障代码",  // TabFault
    "电梯参数",  // TabElevParam
    "常用参数",  // Tab9
    "门机参数",  // Tab8
};
}  // namespace

QString PageCaption(int index) {
    if (index < 0 || index >= kPageCount) return QString();
    return QString::fromUtf8(kCaptions[index]);
}

}  // namespace zevido
