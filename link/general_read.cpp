/*
 * Runs one exchange per requested field through ReadItems, handing each decoded value on and
 * reporting each outcome back.
 */
#include "link/general_read.h"

#include "link/exchange.h"

namespace zevido {

namespace {
constexpr ExchangeTiming kGeneralItemRead{50, 2};
}  // namespace

LoadResult ReadGeneralInformation(Link& link, const std::vector<GeneralRead>& reads,
                                  const std::function<void(const GeneralUpdate&)>& got,
                                  const std::function<bool(int done)>& keepGoing) {
    // Held across the whole list: each exchange inside puts back 1, not 0, so PostRequest stays
    // refused between items and within `got`.
    BusyScope busy(link);
    const int boardType = link.BoardType;
    return ReadItems(
        static_cast<int>(reads.size()),
        [&](int i) {
            const GeneralRead& read = reads[static_cast<size_t>(i)];
            bool heard = false;
            const std::optional<GeneralUpdate> update = ExchangeDecoded(
                link, read.request, kGeneralItemRead,
                [&](const VerifiedReply& reply) {
                    return DecodeGeneralField(reply, boardType, read.field);
                },
                &heard);
            if (update) got(*update);
            // For a field without a value, `heard` tells a spoiled reply from silence.
            return ItemReadOf(update.has_value(), heard);
        },
        keepGoing);
}

}  // namespace zevido
