/*
 * Turns a tab index into its caption, translated at the time of the call, so that a translator
 * installed later still takes effect.
 */
#include "ui/page_captions.h"

#include <QCoreApplication>

namespace zevido {

namespace {
// Position is the tab index. The macro only marks the text for extraction; its context must match
// the one PageCaption passes.
const char* const kCaptions[kPageCount] = {
    QT_TRANSLATE_NOOP("zevido::PageCaptions", "电梯状态"),  // TabStatus
    QT_TRANSLATE_NOOP("zevido::PageCaptions", "一般参数"),  // TabGeneral
    QT_TRANSLATE_NOOP("zevido::PageCaptions", "井道数据"),  // Tab4
    QT_TRANSLATE_NOOP("zevido::PageCaptions", "I/O状态"),   // TabIO
    QT_TRANSLATE_NOOP("zevido::PageCaptions", "故障代码"),  // TabFault
    QT_TRANSLATE_NOOP("zevido::PageCaptions", "电梯参数"),  // TabElevParam
    QT_TRANSLATE_NOOP("zevido::PageCaptions", "常用参数"),  // Tab9
    QT_TRANSLATE_NOOP("zevido::PageCaptions", "门机参数"),  // Tab8
};
}  // namespace

QString PageCaption(int index) {
    if (index < 0 || index >= kPageCount) return QString();
    return QCoreApplication::translate("zevido::PageCaptions", kCaptions[index]);
}

}  // namespace zevido
