/*
 * Builds each parameter request, runs it as an exchange on the link and judges the answer. The
 * read goes through ExchangeDecoded, whose decoder can turn a reply down; writes, the reset and
 * the probe use ExchangeOnce. Nothing is kept here between calls, so sending a write again is the
 * caller's decision.
 */
#include "link/param_client.h"

namespace zevido {

namespace {
WriteReply Acknowledgement(const Answer& answer, WriteTarget target) {
    // Silence is kept apart from a refusal, and `answer` must hold a reply before it is
    // dereferenced below.
    if (!answer) return WriteReply::None;
    return WriteAcknowledged(*answer, target) ? WriteReply::Acknowledged : WriteReply::Refused;
}
}  // namespace

std::optional<ParamValue> ReadParameter(Link& link, uint8_t number, const ExchangeTiming& timing,
                                        bool* heard) {
    return ExchangeDecoded(link, ParameterReadRequest(number), timing,
                           [number](const VerifiedReply& reply) -> std::optional<ParamValue> {
                               std::optional<ParamValue> value = DecodeParamRead(reply);
                               // A late answer about another parameter can decode well; taking it
                               // would file its value under the wrong number.
                               if (!value || value->number != number) return std::nullopt;
                               return value;
                           },
                           heard);
}

WriteReply WriteParameter(Link& link, uint8_t number, uint16_t value, const ReplyWait& wait,
                          WriteTarget target) {
    return Acknowledgement(ExchangeOnce(link, ParameterWriteRequest(number, value), wait), target);
}

WriteReply WriteParameterDigits(Link& link, uint8_t number, const std::string& valueText,
                                const ReplyWait& wait, WriteTarget target) {
    return Acknowledgement(
        ExchangeOnce(link, ParameterWriteDigitsRequest(number, valueText), wait), target);
}

bool ResetParameters(Link& link, int boardType, const ReplyWait& wait) {
    const Answer answer = ExchangeOnce(link, ParameterResetRequest(boardType), wait);
    // No answer and an answer that reports failure both give false; the caller cannot tell them
    // apart.
    return answer && ResetSucceeded(*answer, boardType);
}

std::optional<size_t> Probe(Link& link, const ReplyWait& wait) {
    const Answer answer = ExchangeOnce(link, PresenceProbeRequest(), wait);
    if (!answer) return std::nullopt;
    return answer->Length();
}

}  // namespace zevido
