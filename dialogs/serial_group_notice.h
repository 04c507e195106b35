#pragma once
// The settings dialog's line about the serial group: what keeps the user
// from the serial devices and the command that fixes it.

#include <QString>
#include <optional>

#include "core/wire/serial_group.h"

class QLabel;
class QWidget;

namespace zevido {

// The text for `problem`.
QString SerialGroupNoticeText(const SerialGroupProblem& problem);

// A label named "serialGroupNotice" with that text, hidden when there is no
// problem.
QLabel* MakeSerialGroupNotice(QWidget* parent, const std::optional<SerialGroupProblem>& problem);

}  // namespace zevido
