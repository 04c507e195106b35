/*
 * Runs a load of numbered items through the caller's reader and words the list of those that
 * failed. A success resets the count of failures in a row; once the count reaches its limit, the
 * loop only records the remaining items.
 */
#include "core/wire/load_reader.h"

namespace zevido {

LoadResult ReadItems(int count, const std::function<ItemRead(int item)>& read,
                     const std::function<bool(int done)>& keepGoing) {
    LoadResult result;
    int failedInRow = 0;
    for (int item = 0; item < count; ++item) {
        // If items 2, 3 and 4 of 10 fail, 5 to 9 are listed here without calling read or
        // keepGoing.
        if (result.gaveUp) {
            result.missing.push_back(item);
            continue;
        }
        if (keepGoing && !keepGoing(item)) {
            result.end = LoadResult::End::Stopped;
            return result;
        }
        const ItemRead got = read(item);
        if (got == ItemRead::Got) {
            failedInRow = 0;
            continue;
        }
        result.missing.push_back(item);
        if (got == ItemRead::Spoiled) result.spoiled = true;
        if (++failedInRow >= kFailedItemsToGiveUp) result.gaveUp = true;
    }
    // Reports the final count; the answer is ignored, as nothing is left to stop.
    if (keepGoing) keepGoing(count);
    if (!result.missing.empty()) result.end = LoadResult::End::Incomplete;
    return result;
}

std::string MissingItemsText(const std::vector<int>& missing,
                             const std::function<std::string(int item)>& name, size_t shown) {
    std::string text;
    for (size_t i = 0; i < missing.size() && i < shown; ++i) {
        if (i > 0) text += ", ";
        text += name(missing[i]);
    }
    if (missing.size() > shown) text += " … (" + std::to_string(missing.size()) + ")";
    return text;
}

}  // namespace zevido
