/*
 * Passes 3 to the base class as this page's number.
 */
#include "app/pages/tab_io.h"

namespace zevido {

TabIO::TabIO(const PageContext& context, QWidget* parent) : CPage(context, 3, parent) {}

}  // namespace zevido
