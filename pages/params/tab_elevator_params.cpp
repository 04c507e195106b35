#include "pages/params/tab_elevator_params.h"

namespace zevido {

TabElevParam::TabElevParam(const PageContext& context, QWidget* parent)
    : CPage(context, 5, parent) {}

}  // namespace zevido
