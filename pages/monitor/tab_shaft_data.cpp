#include "pages/monitor/tab_shaft_data.h"

namespace zevido {

Tab4::Tab4(const PageContext& context, QWidget* parent) : CPage(context, 2, parent) {}

}  // namespace zevido
