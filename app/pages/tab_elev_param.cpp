/*
 * Passes 5 to the base class as this page's number.
 */
#include "app/pages/tab_elev_param.h"

namespace zevido {

TabElevParam::TabElevParam(const PageContext& context, QWidget* parent)
    : CPage(context, 5, parent) {}

}  // namespace zevido
