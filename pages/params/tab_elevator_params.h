#pragma once
// The elevator parameter page: the parameter set of the board type.

#include "ui/page.h"

namespace zevido {

class TabElevParam : public CPage {
    Q_OBJECT
public:
    explicit TabElevParam(const PageContext& context, QWidget* parent = nullptr);
};

}  // namespace zevido
