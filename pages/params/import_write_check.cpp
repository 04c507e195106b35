#include "pages/params/import_write_check.h"

#include <optional>

#include "link/reply_data.h"

namespace zevido {

bool ImportWriteFailed(const CFrameBuffer& reply, size_t read, ImportTarget target) {
    if (read == 0) return true;
    // A reply cut short still counts by its echo, as the controller's own
    // acknowledgement test does; a character it does not hold is not the
    // acknowledgement.
    std::optional<ReplyData> data = ReplyData::Echo(reply.Buffer(), 'F', '5');
    if (!data) return false;
    const size_t at = target == ImportTarget::Elevator ? 5 : 7;
    const char acknowledged = target == ImportTarget::Elevator ? 'F' : '0';
    return data->CharAt(at) != acknowledged;
}

}  // namespace zevido
