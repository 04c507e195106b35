#pragma once
// The one loop of every load of many items (shaft data, fault records, the
// general information, the parameter lists, the floor lock rows): each item
// is asked in order, the caller's reader doing its exchange with the item's
// own tries, and the load ends complete, stopped by the user, or incomplete
// with the items it lacks. A load that lacks items says so; nothing of it is
// kept as whole.
//
// A line that stops answering is not asked through to the end: after
// `kFailedItemsToGiveUp` items in a row without a reply, the rest count as
// missing unasked, so that a pulled cable or a wrong baud rate ends a long
// load in seconds.

#include <functional>
#include <string>
#include <vector>

namespace zevido {

// How one item came back.
enum class ItemRead {
    Got,      // a reply that passed, used
    Spoiled,  // characters came, none passed the checks
    Silent,   // nothing came
};

struct LoadResult {
    enum class End { Complete, Stopped, Incomplete };
    End end = End::Complete;
    // The items without a reply, in order (also those not asked any more).
    std::vector<int> missing;
    // Some missing item got characters that failed the checks (line noise,
    // a wrong baud rate) rather than none.
    bool spoiled = false;
    // The line stopped answering and the items after it were not asked.
    bool gaveUp = false;

    bool Complete() const { return end == End::Complete; }
};

constexpr int kFailedItemsToGiveUp = 3;

// How an item came back, from whether it was got and whether anything came.
inline ItemRead ItemReadOf(bool got, bool heard) {
    return got ? ItemRead::Got : heard ? ItemRead::Spoiled : ItemRead::Silent;
}

// Reads items 0..count-1 with `read`. `keepGoing(done)` is asked before each
// item, with the count of items done so far; false stops the load (a cancel,
// or the page left) with the items read kept.
LoadResult ReadItems(int count, const std::function<ItemRead(int item)>& read,
                     const std::function<bool(int done)>& keepGoing);

// The missing items as a short list for a message: "F30, F31, F32 … (40)"
// through `name`, at most `shown` names and then the count of all.
std::string MissingItemsText(const std::vector<int>& missing,
                             const std::function<std::string(int item)>& name, size_t shown = 5);

}  // namespace zevido
