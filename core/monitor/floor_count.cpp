/*
 * Works out how many floors are served, one read at a time, without any input or output of its
 * own. The caller carries out the step that NextFloorCountStep returns, stores the result in
 * FloorCountReads and asks again until the step is Done. No position is kept between calls: the
 * next step follows from which values are still absent.
 */
#include "core/monitor/floor_count.h"

namespace zevido {

namespace {
constexpr int kFloorsPerMask = 16;
constexpr int kMaskCount = 3;

FloorCountStep Read(int parameter) {
    FloorCountStep step;
    step.action = FloorCountStep::ReadParameter;
    step.parameter = parameter;
    return step;
}

FloorCountStep Finished(int floorCount) {
    FloorCountStep step;
    step.action = FloorCountStep::Done;
    step.floorCount = floorCount;
    return step;
}
}  // namespace

// False means that the count does not use the parameter, and nothing was stored.
bool FloorCountReads::Set(int parameter, uint16_t value) {
    switch (parameter) {
        case kVaneFloorsParam:
            vaneFloors = value;
            return true;
        case kOffsetRealFloorsParam:
            offsetRealFloors = value;
            return true;
        case kOffsetFakeFloorsParam:
            offsetFakeFloors = value;
            return true;
    }
    for (int i = 0; i < kMaskCount; ++i) {
        if (parameter == kFakeFloorMaskParam[i]) {
            fakeFloorMasks[i] = value;
            return true;
        }
    }
    return false;
}

int CountServedFloors(int total, const uint16_t masks[3]) {
    int served = 0;
    // Three masks cover 48 floors, so a larger total is counted only that far. A set bit counts as
    // served; floor 17 has index 16 and is bit 0 of masks[1].
    for (int floor = 0; floor < total && floor < kFloorsPerMask * kMaskCount; ++floor) {
        if ((masks[floor / kFloorsPerMask] >> (floor % kFloorsPerMask)) & 1u) ++served;
    }
    return served;
}

FloorCountStep NextFloorCountStep(const FloorCountReads& reads, int boardType) {
    if (!reads.vaneFloors) return Read(kVaneFloorsParam);
    if (!reads.offsetRealFloors) return Read(kOffsetRealFloorsParam);
    const int realFloors = *reads.vaneFloors + *reads.offsetRealFloors;
    // Board type 1 needs no probe: its count never takes fake floors into account.
    if (boardType == 1) return Finished(realFloors);
    if (!reads.extendedRecords) {
        FloorCountStep step;
        step.action = FloorCountStep::Probe;
        return step;
    }
    if (!*reads.extendedRecords) return Finished(realFloors);
    if (!reads.offsetFakeFloors) return Read(kOffsetFakeFloorsParam);
    const int total = realFloors + *reads.offsetFakeFloors;
    // Only the masks that cover floors up to the total are read.
    uint16_t masks[kMaskCount] = {0, 0, 0};
    for (int i = 0; i < kMaskCount; ++i) {
        // With a total of 20, masks 0 and 1 are read because 20 is above 16, and the loop ends at
        // i = 2 because 20 is not above 32. Mask 0 is read whatever the total.
        if (i > 0 && total <= kFloorsPerMask * i) break;
        if (!reads.fakeFloorMasks[i]) return Read(kFakeFloorMaskParam[i]);
        masks[i] = *reads.fakeFloorMasks[i];
    }
    return Finished(CountServedFloors(total, masks));
}

}  // namespace zevido
