#pragma once
// One stored fault record ('A','1' reply) in either of the controller's two
// record forms. The form is told by the length of the answer to record 0:
// 23 characters or more, STX to ETX, is the long form.
//
// Long form (20 records), positions in the reply text:
//   5-6   record number, a byte
//   7-8   fault code, a byte (0: the record is empty)
//   9-10  floor, a byte
//   11-20 time, ten characters YYMMDDhhmm
// Short form (16 records):
//   5     record number, one hex digit
//   6-7   fault code, a byte (0: empty)
//   8-15  time, eight characters as the controller formats them
//
// A reply that does not carry every field of its form inside its data (the
// number and code as hex digits) is not decoded: a record cut short is not
// shown with a made-up time.

#include <optional>
#include <string>

#include "core/wire/verified_reply.h"

namespace zevido {

constexpr int kLongFormRecords = 20;
constexpr int kShortFormRecords = 16;

struct FaultRecordData {
    unsigned number = 0;            // as the controller sends it
    unsigned code = 0;              // 0: empty record, no row
    std::optional<unsigned> floor;  // long form only
    std::string time;               // the time column's text
};

// Decodes a NUL-terminated reply whose characters 3-4 are 'A','1'.
std::optional<FaultRecordData> DecodeFaultRecord(const VerifiedReply& reply, bool longForm);

// The time column: the ten long-form characters as "YY-MM-DD hh:mm", the
// eight short-form ones as they are. `chars` holds at least that many.
std::string FaultTimeText(const char* chars, bool longForm);

// Records of the form, 20 or 16.
inline int FaultRecordCount(bool longForm) {
    return longForm ? kLongFormRecords : kShortFormRecords;
}

}  // namespace zevido
