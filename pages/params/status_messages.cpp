/*
 * Maps a status code onto a run of consecutive string ids, so code 21 looks up id 203.
 */
#include "pages/params/status_messages.h"

#include "pages/params/text_table.h"

namespace zevido {

namespace {
constexpr int kFirstStatusTextId = 182;
constexpr int kStatusCodeCount = 22;
}  // namespace

std::string StatusMessageText(int code) {
    if (code < 0 || code >= kStatusCodeCount) return std::string();
    return TextById(kFirstStatusTextId + code);
}

}  // namespace zevido
