#pragma once
// The controller's parameter values beside another list of the same
// parameters (a snapshot from the history or a parameter file).

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zevido {

struct CompareRow {
    int number = 0;
    std::optional<uint16_t> controller;  // none: the controller's list lacks it
    std::optional<uint16_t> other;       // none: the other list lacks it
    // Both hold the parameter and the values differ. A parameter that one
    // side lacks is shown, but there is nothing to write or to compare.
    bool Differs() const { return controller && other && *controller != *other; }
};

// One row for each parameter either side holds, by number.
std::vector<CompareRow> CompareParams(const std::map<int, uint16_t>& controller,
                                      const std::map<int, uint16_t>& other);

}  // namespace zevido
