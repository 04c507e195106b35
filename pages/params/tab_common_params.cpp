#include "pages/params/tab_common_params.h"

namespace zevido {

Tab9::Tab9(const PageContext& context, QWidget* parent) : CPage(context, 6, parent) {}

}  // namespace zevido
