#pragma once
// zevido-cli's parameter CSV (`params read --csv`, read back by `params
// write`): UTF-8, one line a parameter, a first line that says whose
// parameters they are, so that a CSV is never written into another set:
//
//     # zevido parameters: board type 1, set C
//     parameter,value,text
//     F0,12,<the parameter's text>
//     ...
//
// The heading is "# zevido parameters: board type N, set X" for an elevator
// controller (N 0-3, X the set that board type has: A or B on 0, C on 1, D
// on 2 and 3) and "# zevido parameters: door machine" for the door machine.
// The column line is optional, and so is the text column, which the reader
// ignores. A value is the one the lists show: a byte row (a floor display
// code) shows its low byte, and CsvValueToWrite keeps the high byte the
// controller holds. Spreadsheet programs may quote fields, add empty fields,
// a byte order mark or CRLF line ends; the reader takes all of them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/params/param_catalogue.h"
#include "core/params/param_file_check.h"

namespace zevido {

// The heading line without its line end; `boardType` is ignored for the
// door set.
std::string ParamCsvHeading(ParamSet set, int boardType);

struct ParamCsvRow {
    int number = 0;
    std::string value;  // as the list shows it
    std::string text;
};
// Heading, column line and one line for each row, LF line ends.
std::string WriteParamCsv(ParamSet set, int boardType, const std::vector<ParamCsvRow>& rows);

// True when the text opens with the heading's fixed start (after a byte
// order mark): how a CSV is known by its content.
bool StartsWithParamCsvHeading(const uint8_t* bytes, size_t size);

// Stage 1 of the file check (param_file_check.h) for a CSV of `size` bytes:
// the heading (csvSet, csvBoardType), then every row as a record with its
// line, the numbers ascending without repeats. Problems: Empty, CsvHeading,
// CsvLine, CsvValue, Duplicate, OutOfOrder.
ParamFileCheck ReadParamCsv(const char* text, size_t size);

// What a write sends for a CSV value `shown` of Fn while the controller
// holds `held`: `shown` itself, but on a byte row its low byte with the high
// byte of `held`, so that a row whose shown value is unchanged is no
// difference.
uint16_t CsvValueToWrite(ParamSet set, int n, uint16_t shown, uint16_t held);

}  // namespace zevido
