/*
 * Passes 4 to the base class as this page's number.
 */
#include "app/pages/tab_fault.h"

namespace zevido {

TabFault::TabFault(const PageContext& context, QWidget* parent) : CPage(context, 4, parent) {}

}  // namespace zevido
