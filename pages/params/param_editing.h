#pragma once
// One click on a parameter row, as the elevator and common parameter pages
// share it: on board type 1 the access query first (nothing more without
// access), then the editor of the parameter for the board type (telephone
// notice, value, display code, bit field with its fresh read, floor lock),
// the write in two tries with a 100 ms pause after a try that was not
// acknowledged, and the re-read of the parameter, which the parameter service
// puts into the link's table (and so into every list of the set).
//
// The two pages differ in what a row's key is: the elevator page keys its
// rows by parameter number, the common page by position, mapping it to a
// parameter number through the board type's map. `ParamOfKey` says which
// parameter a key stands for.

#include <QWidget>
#include <functional>
#include <optional>

#include "link/exchange.h"
#include "link/link_context.h"
#include "core/params/param_catalogue.h"
#include "pages/params/param_list.h"
#include "ui/ui_services.h"

namespace zevido {

using ParamOfKey = std::function<int(int key)>;
// Called after a write that the read-back confirmed: the parameter, its
// value before the edit and the value it holds now.
using ParamConfirmed = std::function<void(int number, uint16_t before, uint16_t after)>;

// Where an edit runs: the link, the UI services, the window its editors are
// centred on, and the set whose formats the re-read uses.
struct ParamEditContext {
    Link& link;
    UiServices& ui;
    QWidget* dialogParent;
    ParamSet set;
    ParamConfirmed onConfirmed = nullptr;
};

// Edits the selected row of `list`; does nothing when the list is empty or
// no row is selected. Blocks for its exchanges.
void EditParam(const ParamEditContext& context, CParamList& list, const ParamOfKey& paramOfKey);

// The parameter read of the parameter pages: two tries of 50 ms.
inline constexpr ExchangeTiming kParamReadTiming{50, 2};

}  // namespace zevido
