/*
 * Picks which stored batches to delete, walking from the oldest and counting down the total size
 * until both the age and the size limit hold.
 */
#include "core/recorder/retention.h"

#include <algorithm>

namespace zevido {

int64_t RetentionLimits::Bytes() const {
    // Widened to 64 bits before multiplying, since the largest setting exceeds 32 bits as bytes.
    return int64_t{std::clamp(megabytes, kMinMegabytes, kMaxMegabytes)} * 1024 * 1024;
}

int64_t RetentionLimits::AgeMs() const {
    return int64_t{std::clamp(days, kMinDays, kMaxDays)} * 24 * 3600 * 1000;
}

RetentionStep PlanRetention(const RetentionLimits& limits, int64_t nowWallMs, int64_t totalBytes,
                            const std::vector<StoredBatch>& oldestFirst) {
    RetentionStep step;
    const int64_t oldestKept = nowWallMs - limits.AgeMs();
    int64_t left = totalBytes;
    for (const StoredBatch& batch : oldestFirst) {
        const bool tooOld = batch.endWallMs < oldestKept;
        const bool tooLarge = left > limits.Bytes();
        // The first batch that may stay ends the plan, with more left false.
        if (!tooOld && !tooLarge) return step;
        step.remove.push_back(batch.id);
        left -= batch.bytes;
    }
    // An empty page reports false, so a caller that keeps asking comes to an end.
    step.more = !oldestFirst.empty();
    return step;
}

}  // namespace zevido
