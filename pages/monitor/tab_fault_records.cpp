#include "pages/monitor/tab_fault_records.h"

namespace zevido {

TabFault::TabFault(const PageContext& context, QWidget* parent) : CPage(context, 4, parent) {}

}  // namespace zevido
