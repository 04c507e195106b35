#pragma once
// The controller clock as six numbers, two decimal digits each on the wire.

namespace zevido {

struct ClockFields {
    unsigned year = 0;  // 0..99
    unsigned month = 0;
    unsigned day = 0;
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
};

}  // namespace zevido
