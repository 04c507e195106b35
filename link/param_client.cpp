#include "link/param_client.h"

#include "link/exchange.h"

namespace zevido {

std::optional<ParamValue> ReadParameter(Link& link, uint8_t number, int settleMs, size_t count,
                                        ReadCheck check, int tries) {
    BusyScope busy(link);
    for (int i = 0; i < tries; ++i) {
        if (WriteAndRead(link, ParameterReadRequest(number), settleMs, count) == 0) continue;
        if (!ReadReplyAccepted(link.RxFrame, check)) continue;
        ParamValue value;
        value.number = ReadReplyNumber(link.RxFrame);
        const char* text = link.RxFrame.Buffer();
        size_t length = link.RxFrame.Length();
        for (size_t p = 7; p < 11 && p < length; ++p) value.valueText += text[p];
        value.value = ReadReplyValue(link.RxFrame);
        return value;
    }
    return std::nullopt;
}

bool WriteParameter(Link& link, uint8_t number, uint16_t value, int settleMs, size_t count) {
    return WriteAndRead(link, ParameterWriteRequest(number, value), settleMs, count) > 0;
}

bool WriteParameterDigits(Link& link, uint8_t number, const char* valueText, int settleMs,
                          size_t count) {
    return WriteAndRead(link, ParameterWriteDigitsRequest(number, valueText), settleMs, count) > 0;
}

bool ResetParameters(Link& link, int boardType, int settleMs, size_t count) {
    size_t read = WriteAndRead(link, ParameterResetRequest(boardType), settleMs, count);
    return ResetSucceeded(link.RxFrame, read, boardType);
}

std::optional<size_t> Probe(Link& link, int settleMs, size_t count) {
    size_t read = WriteAndRead(link, PresenceProbeRequest(), settleMs, count);
    if (read == 0) return std::nullopt;
    return read;
}

}  // namespace zevido
