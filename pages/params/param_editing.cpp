/*
 * Lets the user change the selected parameter of a list and then fetches what the controller
 * holds. EditParam checks the row, the write access and the number, then runs the editor chosen by
 * board type and number, which leaves either a value to write or nothing. Both ways meet at the
 * end, in a confirmed write or a plain read. Bit fields are read from the controller before their
 * editor opens. Cancelling an editor leaves at once, except for the floor lock, whose switch is
 * still read back.
 */
#include "pages/params/param_editing.h"

#include <QCoreApplication>
#include <optional>
#include <string>

#include "dialogs/bits_dlg.h"
#include "dialogs/disp_code_dlg.h"
#include "dialogs/floor_lock_dlg.h"
#include "dialogs/value_dlg.h"
#include "link/exchange.h"
#include "link/link_pause.h"
#include "link/param_client.h"
#include "link/param_service.h"
#include "core/params/text_table.h"

namespace zevido {

namespace {

constexpr ExchangeTiming kBitsFreshRead{100, 1};
constexpr int kBitsFreshReadTries = 2;
constexpr int kPauseAfterForeignMs = 100;

const char kPhoneNotice[] = QT_TRANSLATE_NOOP("zevido::ParamEditing", "请在一般参数中修改电话号码");
const char kClickAgain[] = QT_TRANSLATE_NOOP("zevido::ParamEditing", "通讯失败，请再点击一次!");

// The bit field's fresh read: the digits, none when the editor is to be
// skipped (and, when no reply came at all, after the message).
enum class FreshRead { Digits, NoReply, Foreign };
// The last try decides: silence followed by an unusable reply gives Foreign, the reverse gives
// NoReply. `fresh` is filled only when the outcome is Digits.
FreshRead ReadBitsAfresh(Link& link, ParamSet set, uint8_t n, ParamValue* fresh) {
    FreshRead outcome = FreshRead::NoReply;
    for (int attempt = 0; attempt < kBitsFreshReadTries; ++attempt) {
        bool heard = false;
        if (const auto value = ReadParam(link, set, n, kBitsFreshRead, &heard)) {
            *fresh = *value;
            return FreshRead::Digits;
        }
        if (!heard) {
            outcome = FreshRead::NoReply;
            continue;
        }
        outcome = FreshRead::Foreign;
        // The pause is made only where another try follows; after silence the next try starts
        // without it.
        if (attempt + 1 < kBitsFreshReadTries) PauseLink(link, kPauseAfterForeignMs);
    }
    return outcome;
}

}  // namespace

void EditParam(const ParamEditContext& context, CParamList& list, const ParamOfKey& paramOfKey) {
    Link& link = context.link;
    UiServices& ui = context.ui;
    if (list.RowCount() == 0) return;
    if (!WriteAccessGranted(link, TargetOf(context.set))) return;
    const int row = list.SelectedRow();
    if (row < 0) return;
    const int key = list.RowKey(row);
    const int number = paramOfKey(key);
    // The number is passed on as one byte: without this test -1 would turn into 255 and 256 into
    // 0.
    if (number < 0 || number > 254) return;
    const auto n = static_cast<uint8_t>(number);
    // Empty when the list holds no raw value for the row. The write can still go ahead, but unless
    // the bit field's fresh read fills it in, the callback at the end is left out.
    std::optional<uint16_t> before = list.RawValue(row);
    // While this stays empty there is nothing to write, and the end of the function reads the
    // parameter instead.
    std::optional<ParamWrite> written;
    int settleMs = kParamWriteSettleMs;

    switch (EditorFor(link.BoardType, number)) {
        case EditorKind::PhoneNotice:
            ui.ShowMessage(QCoreApplication::translate("zevido::ParamEditing", kPhoneNotice));
            return;
        case EditorKind::Value: {
            CValueDlg dialog(ui, context.dialogParent);
            dialog.SetValueText(list.ValueText(row));
            dialog.SetDescription(list.Description(row));
            if (ui.RunDialog(dialog) != QDialog::Accepted) return;
            written = ParamWrite{dialog.Value(), {}};
            break;
        }
        case EditorKind::DisplayCode: {
            CDispCodeDlg dialog(ui, context.dialogParent);
            // A display code is the low byte of what the controller holds.
            dialog.SetCode(static_cast<int>(before.value_or(0) & 0xFF));
            dialog.SetDescription(list.Description(row));
            if (ui.RunDialog(dialog) != QDialog::Accepted) return;
            written = ParamWrite{static_cast<uint16_t>(dialog.Code() & 0xFFFF), {}};
            break;
        }
        case EditorKind::Bits: {
            ParamValue fresh;
            const FreshRead outcome = ReadBitsAfresh(link, context.set, n, &fresh);
            if (outcome == FreshRead::NoReply) {
                ui.ShowMessage(QCoreApplication::translate("zevido::ParamEditing", kClickAgain));
                return;
            }
            // On Foreign no dialog opens and `written` stays empty, so the plain read at the end
            // tries once more to fetch the parameter.
            if (outcome == FreshRead::Digits) {
                // The flags are edited on what the controller holds now, and
                // that is the value the write replaces.
                before = fresh.value;
                CBitsDlg dialog(context.dialogParent);
                dialog.SetTitle(list.Description(row), TextById(list.TextId(row)));
                dialog.SetValueText(fresh.valueText);
                if (ui.RunDialog(dialog) != QDialog::Accepted) return;
                written = ParamWrite{std::nullopt, dialog.ValueText()};
            }
            break;
        }
        case EditorKind::FloorLock: {
            CFloorLockDlg dialog(link, ui, before.value_or(0) != 0, context.dialogParent);
            dialog.ReadPeriods();
            // Cancelled or not, the switch is read back.
            if (ui.RunDialog(dialog) == QDialog::Accepted) {
                written = ParamWrite{dialog.Enabled() ? uint16_t{1} : uint16_t{0}, {}};
                settleMs = kFloorLockWriteSettleMs;
            }
            break;
        }
    }
    // The read-back (or, without a write, a fresh read) goes into the link's
    // table, and so into every list of the set.
    const std::optional<ParamValue> after =
        written ? WriteConfirmed(link, context.set, n, *written, settleMs).readBack
                : ReadParam(link, context.set, n, kParamReadTiming);
    if (!after) return;
    // Reported only when the read-back equals what was written: with 3 before and 5 written, a
    // read-back of 5 passes on 3 and 5, a read-back of 3 passes on nothing.
    if (written && after->value == written->Bits() && before && context.onConfirmed)
        context.onConfirmed(number, *before, after->value);
}

}  // namespace zevido
