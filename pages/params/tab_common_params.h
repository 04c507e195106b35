#pragma once
// The common parameter page: a short list of often used parameters.

#include "ui/page.h"

namespace zevido {

class Tab9 : public CPage {
    Q_OBJECT
public:
    explicit Tab9(const PageContext& context, QWidget* parent = nullptr);
};

}  // namespace zevido
