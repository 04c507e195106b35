/*
 * Passes 2 to the base class as this page's number.
 */
#include "app/pages/tab4.h"

namespace zevido {

Tab4::Tab4(const PageContext& context, QWidget* parent) : CPage(context, 2, parent) {}

}  // namespace zevido
