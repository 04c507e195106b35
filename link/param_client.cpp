#include "link/param_client.h"

#include "link/exchange.h"

namespace zevido {

std::optional<ParamValue> ReadParameter(Link& link, uint8_t number, const ExchangeTiming& timing,
                                        ReadCheck check) {
    BusyScope busy(link);
    for (int i = 0; i < timing.tries; ++i) {
        if (WriteAndRead(link, ParameterReadRequest(number), timing.Wait()) == 0) continue;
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

bool WriteParameter(Link& link, uint8_t number, uint16_t value, const ReplyWait& wait) {
    return WriteAndRead(link, ParameterWriteRequest(number, value), wait) > 0;
}

bool WriteParameterDigits(Link& link, uint8_t number, const std::string& valueText,
                          const ReplyWait& wait) {
    return WriteAndRead(link, ParameterWriteDigitsRequest(number, valueText), wait) > 0;
}

bool ResetParameters(Link& link, int boardType, const ReplyWait& wait) {
    size_t read = WriteAndRead(link, ParameterResetRequest(boardType), wait);
    return ResetSucceeded(link.RxFrame, read, boardType);
}

std::optional<size_t> Probe(Link& link, const ReplyWait& wait) {
    size_t read = WriteAndRead(link, PresenceProbeRequest(), wait);
    if (read == 0) return std::nullopt;
    return read;
}

}  // namespace zevido
