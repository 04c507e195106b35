#include "pages/params/param_editing.h"

#include <QCoreApplication>
#include <optional>
#include <string>

#include "dialogs/bits_dlg.h"
#include "dialogs/disp_code_dlg.h"
#include "dialogs/floor_lock_dlg.h"
#include "dialogs/value_dlg.h"
#include "link/exchange.h"
#include "link/hex_codec.h"
#include "link/link_pause.h"
#include "link/param_client.h"
#include "pages/params/text_table.h"
#include "pages/params/value_entry.h"

namespace zevido {

namespace {

constexpr size_t kReplyCount = 20;
constexpr int kWriteSettleMs = 50;
constexpr int kFloorLockWriteSettleMs = 100;
constexpr int kWriteTries = 2;
constexpr int kPauseAfterRefusalMs = 100;
constexpr ReplyWait kBitsFreshRead{100, kReplyCount};
constexpr int kBitsFreshReadTries = 2;

const char kPhoneNotice[] = QT_TRANSLATE_NOOP("zevido::ParamEditing", "请在一般参数中修改电话号码");
const char kClickAgain[] = QT_TRANSLATE_NOOP("zevido::ParamEditing", "通讯失败，请再点击一次!");

// What a write sends: a number, or the four raw digits of a bit field.
struct WriteValue {
    std::optional<uint16_t> number;
    std::string digits;
};

void WriteWithTwoTries(Link& link, uint8_t n, const WriteValue& value, int settleMs) {
    for (int attempt = 0; attempt < kWriteTries; ++attempt) {
        const ReplyWait wait{settleMs, kReplyCount};
        const bool replied = value.number ? WriteParameter(link, n, *value.number, wait)
                                          : WriteParameterDigits(link, n, value.digits, wait);
        if (replied && WriteAcknowledged(link.RxFrame)) return;
        // An unacknowledged write is not reported: the re-read shows what
        // the controller holds.
        if (attempt + 1 < kWriteTries) PauseLink(link, kPauseAfterRefusalMs);
    }
}

// The 16 bits a write carries.
uint16_t WrittenBits(const WriteValue& value) {
    if (value.number) return *value.number;
    return value.digits.size() == 4 ? static_cast<uint16_t>(HexToWordLE(value.digits.c_str())) : 0;
}

// Reads the parameter back into its row; the value read, if any.
std::optional<uint16_t> ReRead(const ParamEditContext& context, CParamList& list, uint8_t n,
                               int key) {
    auto value = ReadParameter(context.link, n, kParamReadTiming, ReadCheck::Checked);
    if (!value) return std::nullopt;
    const int row = list.FindRowByParam(key);
    if (row < 0) return value->value;
    list.SetValueText(
        row, QString::fromStdString(FormatValue(context.set, n, value->valueText.c_str(), true)));
    list.SetRawValue(row, value->value);
    return value->value;
}

// The bit field's fresh read: the digits, none when the editor is to be
// skipped (and, when no reply came at all, after the message).
enum class FreshRead { Digits, NoReply, Foreign };
FreshRead ReadBitsAfresh(Link& link, uint8_t n, std::string* digits) {
    FreshRead outcome = FreshRead::NoReply;
    for (int attempt = 0; attempt < kBitsFreshReadTries; ++attempt) {
        const size_t read = WriteAndRead(link, ParameterReadRequest(n), kBitsFreshRead);
        if (read == 0) {
            outcome = FreshRead::NoReply;
            continue;
        }
        if (ReadReplyAccepted(link.RxFrame, ReadCheck::EchoOnly)) {
            const char* text = link.RxFrame.Buffer();
            digits->clear();
            for (size_t p = 7; p < 11 && p < read; ++p) *digits += text[p];
            return FreshRead::Digits;
        }
        outcome = FreshRead::Foreign;
        if (attempt + 1 < kBitsFreshReadTries) PauseLink(link, kPauseAfterRefusalMs);
    }
    return outcome;
}

}  // namespace

std::optional<uint16_t> WriteAndReadBack(const ParamEditContext& context, CParamList& list,
                                         int number, int key, uint16_t value) {
    if (number < 0 || number > 254) return std::nullopt;
    const auto n = static_cast<uint8_t>(number);
    BusyScope busy(context.link);
    WriteWithTwoTries(context.link, n, WriteValue{value, {}}, kWriteSettleMs);
    return ReRead(context, list, n, key);
}

void EditParam(const ParamEditContext& context, CParamList& list, const ParamOfKey& paramOfKey) {
    Link& link = context.link;
    UiServices& ui = context.ui;
    if (list.RowCount() == 0) return;
    if (link.BoardType == 1 && QueryAccess(link) == 0) return;
    const int row = list.SelectedRow();
    if (row < 0) return;
    const int key = list.RowKey(row);
    const int number = paramOfKey(key);
    if (number < 0 || number > 254) return;
    const auto n = static_cast<uint8_t>(number);
    const std::optional<uint16_t> before = list.RawValue(row);
    std::optional<WriteValue> written;

    switch (EditorFor(link.BoardType, number)) {
        case EditorKind::PhoneNotice:
            ui.ShowMessage(QCoreApplication::translate("zevido::ParamEditing", kPhoneNotice));
            return;
        case EditorKind::Value: {
            CValueDlg dialog(ui, context.dialogParent);
            dialog.SetValueText(list.ValueText(row));
            dialog.SetDescription(list.Description(row));
            if (ui.RunDialog(dialog) != QDialog::Accepted) return;
            written = WriteValue{dialog.Value(), {}};
            WriteWithTwoTries(link, n, *written, kWriteSettleMs);
            break;
        }
        case EditorKind::DisplayCode: {
            CDispCodeDlg dialog(ui, context.dialogParent);
            dialog.SetCode(static_cast<int>(LeadingInteger(list.ValueText(row).toStdString())));
            dialog.SetDescription(list.Description(row));
            if (ui.RunDialog(dialog) != QDialog::Accepted) return;
            written = WriteValue{static_cast<uint16_t>(dialog.Code() & 0xFFFF), {}};
            WriteWithTwoTries(link, n, *written, kWriteSettleMs);
            break;
        }
        case EditorKind::Bits: {
            std::string digits;
            const FreshRead fresh = ReadBitsAfresh(link, n, &digits);
            if (fresh == FreshRead::NoReply) {
                ui.ShowMessage(QCoreApplication::translate("zevido::ParamEditing", kClickAgain));
                return;
            }
            if (fresh == FreshRead::Digits) {
                CBitsDlg dialog(context.dialogParent);
                dialog.SetTitle(list.Description(row), TextById(list.TextId(row)));
                dialog.SetValueText(digits);
                if (ui.RunDialog(dialog) != QDialog::Accepted) return;
                written = WriteValue{std::nullopt, dialog.ValueText()};
                WriteWithTwoTries(link, n, *written, kWriteSettleMs);
            }
            break;
        }
        case EditorKind::FloorLock: {
            const QString value = list.ValueText(row);
            CFloorLockDlg dialog(link, ui, !value.isEmpty() && value[0] != QLatin1Char('0'),
                                 context.dialogParent);
            dialog.ReadPeriods();
            // Cancelled or not, the switch is read back.
            if (ui.RunDialog(dialog) == QDialog::Accepted) {
                written = WriteValue{dialog.Enabled() ? uint16_t{1} : uint16_t{0}, {}};
                WriteWithTwoTries(link, n, *written, kFloorLockWriteSettleMs);
            }
            break;
        }
    }
    const std::optional<uint16_t> after = ReRead(context, list, n, key);
    if (written && after && *after == WrittenBits(*written) && before && context.onConfirmed)
        context.onConfirmed(number, *before, *after);
}

}  // namespace zevido
