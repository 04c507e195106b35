/*
 * Passes 1 to the base class as this page's number.
 */
#include "app/pages/tab_general.h"

namespace zevido {

TabGeneral::TabGeneral(const PageContext& context, QWidget* parent) : CPage(context, 1, parent) {}

}  // namespace zevido
