#include "pages/params/tab_door_params.h"

namespace zevido {

Tab8::Tab8(const PageContext& context, QWidget* parent) : CPage(context, 7, parent) {}

}  // namespace zevido
