/*
 * Merges two parameter lists into one.
 */
#include "core/params/param_compare.h"

namespace zevido {

std::vector<CompareRow> CompareParams(const std::map<int, uint16_t>& controller,
                                      const std::map<int, uint16_t>& other) {
    // Indexing creates a row on first use and finds it again for the other list. With {1, 3} and
    // {3, 4} the rows are 1, 3 and 4, and only 3 has both values.
    std::map<int, CompareRow> rows;
    for (const auto& [number, value] : controller) {
        rows[number].number = number;
        rows[number].controller = value;
    }
    for (const auto& [number, value] : other) {
        rows[number].number = number;
        rows[number].other = value;
    }
    std::vector<CompareRow> list;
    list.reserve(rows.size());
    for (const auto& entry : rows) list.push_back(entry.second);
    return list;
}

}  // namespace zevido
