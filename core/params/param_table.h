#pragma once
// What the controller on the line holds, as far as verified replies told it:
// one table per parameter set, each value as the last read or read-back of
// that parameter brought it. The parameter service is what fills the
// tables; the lists only show them, so an edit made on one page is what
// every other list of the same set shows at once, and no value is ever taken
// back from what a list displays.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/params/param_catalogue.h"
#include "core/wire/param_commands.h"

namespace zevido {

class ParamTable {
public:
    explicit ParamTable(ParamSet set) : m_set(set) {}
    ParamTable(const ParamTable&) = delete;
    ParamTable& operator=(const ParamTable&) = delete;

    ParamSet Set() const { return m_set; }

    // A value the controller reported (a verified read or read-back of
    // `value.number`); tells every listener.
    void Put(const ParamValue& value);
    // Null for a parameter no reply has told yet.
    const ParamValue* Find(int number) const;
    size_t Size() const { return m_values.size(); }

    // `changed(number)` after each Put. Listeners are called in the order
    // they came; the id given back ends one.
    using Listener = std::function<void(int number)>;
    int Listen(Listener changed);
    void Forget(int id);

private:
    ParamSet m_set;
    std::map<int, ParamValue> m_values;
    std::map<int, Listener> m_listeners;
    int m_nextListener = 0;
};

// The tables of one controller, a table per set, made when first asked for.
// Shared pointers, so that a list may keep the table it shows for as long as
// it shows it.
class ParamTables {
public:
    std::shared_ptr<ParamTable> Of(ParamSet set);

private:
    std::map<ParamSet, std::shared_ptr<ParamTable>> m_tables;
};

}  // namespace zevido
