#pragma once
// The door machine parameter page; the line runs at the door machine baud while it is shown.

#include "ui/page.h"

namespace zevido {

class Tab8 : public CPage {
    Q_OBJECT
public:
    explicit Tab8(const PageContext& context, QWidget* parent = nullptr);
};

}  // namespace zevido
