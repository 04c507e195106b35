#pragma once
// The shaft data page: learned floor and switch positions, shaft learning.

#include "ui/page.h"

namespace zevido {

class Tab4 : public CPage {
    Q_OBJECT
public:
    explicit Tab4(const PageContext& context, QWidget* parent = nullptr);
};

}  // namespace zevido
