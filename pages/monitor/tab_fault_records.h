#pragma once
// The fault record page: the controller's stored fault records.

#include "ui/page.h"

namespace zevido {

class TabFault : public CPage {
    Q_OBJECT
public:
    explicit TabFault(const PageContext& context, QWidget* parent = nullptr);
};

}  // namespace zevido
