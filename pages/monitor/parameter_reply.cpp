/*
 * Leaves the checks on echo and data bounds to ReplyData; the digits 3412 give the value 0x1234.
 */
#include "pages/monitor/parameter_reply.h"

#include "link/reply_data.h"

namespace zevido {

namespace {
constexpr size_t kValuePos = 7;
}  // namespace

std::optional<uint16_t> DecodeParameterReply(const char* reply) {
    std::optional<ReplyData> data = ReplyData::Of(reply, 'A', '5');
    uint16_t value = 0;
    if (!data || !data->WordLEAt(kValuePos, &value)) return std::nullopt;
    return value;
}

}  // namespace zevido
