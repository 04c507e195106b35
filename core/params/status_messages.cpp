/*
 * Adds a checked message code to the first id of its text block, so code 5 gives id 187.
 */
#include "core/params/status_messages.h"

namespace zevido {

namespace {
constexpr int kFirstStatusTextId = 182;
constexpr int kStatusCodeCount = 22;
}  // namespace

int StatusMessageTextId(int code) {
    if (code < 0 || code >= kStatusCodeCount) return 0;
    return kFirstStatusTextId + code;
}

}  // namespace zevido
