/*
 * Sorts the reply to one parameter read by a chain of early returns; only a reply that passes the
 * last test becomes a row.
 */
#include "pages/params/door_read_reply.h"

#include <optional>

#include "link/reply_data.h"

namespace zevido {

DoorReadReply ClassifyDoorRead(const CFrameBuffer& reply, size_t read) {
    DoorReadReply result;
    if (read == 0) return result;
    // Set before the tests, so each later early return costs one parameter.
    result.kind = DoorReadReply::Kind::Skip;
    if (read < kDoorReadMinLength || reply.Length() < kDoorReadMinLength) return result;
    if (!reply.CheckFrame()) return result;
    std::optional<ReplyData> data = ReplyData::Of(reply.Buffer(), 'A', '5');
    uint8_t number = 0;
    uint16_t value = 0;
    if (!data || !data->ByteAt(5, &number) || !data->WordLEAt(7, &value)) return result;
    result.kind = DoorReadReply::Kind::Row;
    result.number = number;
    result.value = value;
    return result;
}

}  // namespace zevido
