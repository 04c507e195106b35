#pragma once
// The tab captions of the eight pages, in tab order.

#include <QString>

namespace zevido {

constexpr int kPageCount = 8;
// The door machine page: entering it re-opens the line at the door baud.
constexpr int kDoorPageIndex = 7;

// Empty for an index outside 0..7.
QString PageCaption(int index);

}  // namespace zevido
