/*
 * Keeps the last reported value of each parameter and tells listeners its number once it is
 * stored. ParamTables hands the same table to every caller asking for a set.
 */
#include "core/params/param_table.h"

namespace zevido {

void ParamTable::Put(const ParamValue& value) {
    const int number = static_cast<int>(value.number);
    m_values[number] = value;
    // A listener may forget itself while it is told: walk a copy of the ids.
    std::vector<int> ids;
    for (const auto& listener : m_listeners) ids.push_back(listener.first);
    for (int id : ids) {
        const auto listener = m_listeners.find(id);
        if (listener != m_listeners.end()) listener->second(number);
    }
}

const ParamValue* ParamTable::Find(int number) const {
    const auto value = m_values.find(number);
    return value == m_values.end() ? nullptr : &value->second;
}

int ParamTable::Listen(Listener changed) {
    // Ids only grow, so the map's order is the order of arrival.
    const int id = m_nextListener++;
    m_listeners.emplace(id, std::move(changed));
    return id;
}

void ParamTable::Forget(int id) {
    m_listeners.erase(id);
}

std::shared_ptr<ParamTable> ParamTables::Of(ParamSet set) {
    // A reference to the map's slot, so the new table is stored there.
    std::shared_ptr<ParamTable>& table = m_tables[set];
    if (!table) table = std::make_shared<ParamTable>(set);
    return table;
}

}  // namespace zevido
