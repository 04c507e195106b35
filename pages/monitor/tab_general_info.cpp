#include "pages/monitor/tab_general_info.h"

namespace zevido {

TabGeneral::TabGeneral(const PageContext& context, QWidget* parent) : CPage(context, 1, parent) {}

}  // namespace zevido
