#pragma once
// The I/O status page: the inputs and outputs of the main board and the car board.

#include "app/page.h"

namespace zevido {

class TabIO : public CPage {
    Q_OBJECT
public:
    explicit TabIO(const PageContext& context, QWidget* parent = nullptr);
};

}  // namespace zevido
