#pragma once
// The general information page: identity, telephone number, clock, run count.

#include "ui/page.h"

namespace zevido {

class TabGeneral : public CPage {
    Q_OBJECT
public:
    explicit TabGeneral(const PageContext& context, QWidget* parent = nullptr);
};

}  // namespace zevido
