/*
 * Passes 7 to the base class as this page's number.
 */
#include "app/pages/tab8.h"

namespace zevido {

Tab8::Tab8(const PageContext& context, QWidget* parent) : CPage(context, 7, parent) {}

}  // namespace zevido
