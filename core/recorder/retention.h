#pragma once
// What the history keeps of old recordings: the last `days` days and at
// most `megabytes` of sample batches, oldest removed first. A batch that a
// fault trace covers is kept whatever its age or the size, until the user
// deletes the trace (the caller leaves such batches out of the list).

#include <cstdint>
#include <vector>

namespace zevido {

struct RetentionLimits {
    static constexpr int kDefaultDays = 7;
    static constexpr int kDefaultMegabytes = 500;
    static constexpr int kMinDays = 1;
    static constexpr int kMaxDays = 3650;
    static constexpr int kMinMegabytes = 10;
    static constexpr int kMaxMegabytes = 1000000;

    int days = kDefaultDays;
    int megabytes = kDefaultMegabytes;

    int64_t Bytes() const;  // megabytes as bytes, within the limits above
    int64_t AgeMs() const;  // days as milliseconds, within the limits above
};

struct StoredBatch {
    int64_t id = 0;
    int64_t endWallMs = 0;  // wall time of its last sample, ms since 1970 (UTC)
    int64_t bytes = 0;
};

struct RetentionStep {
    std::vector<int64_t> remove;  // ids, oldest first
    // Every batch of the list goes and the limits may still not hold: the
    // caller removes these and asks again with the next oldest.
    bool more = false;
};

// `oldestFirst`: the oldest batches that no trace covers (a page of them);
// `totalBytes`: the bytes of every stored batch, covered ones too.
RetentionStep PlanRetention(const RetentionLimits& limits, int64_t nowWallMs, int64_t totalBytes,
                            const std::vector<StoredBatch>& oldestFirst);

}  // namespace zevido
