#pragma once
// The program's pages as the shell assembles them: the eight pages of the
// tab control, with the parameter pages given the run's workbench and the
// fault page's records handed to it for the commissioning record.

#include "pages/params/param_workbench.h"
#include "ui/page.h"

namespace zevido {

CPage* MakeWiredPage(int index, const PageContext& context, ParamWorkbench& workbench);

}  // namespace zevido
