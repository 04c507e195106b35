#pragma once
// The check a parameter file passes before anything is sent from it. A *.F
// file carries no header (param_file_codec.h), so without it any file (a
// text renamed .F, another board type's set, the door machine's file on the
// elevator page) would be written record by record into a live controller.
//
// Two stages, so that a caller can say everything it can before it talks to
// the controller:
//  1. the file by itself: its size (told before the file is read, so that a
//     huge file is never read whole), text or records, reserved bytes,
//     numbers ascending without repeats (CheckParamFileShape here, or
//     ReadParamCsv of param_csv.h for zevido-cli's CSV);
//  2. against the list it is about to be written to (CheckFileForList):
//     numbers the list has, and whether the file is this list's at all.
// The result names the problem and the numbers that explain it; the window
// and zevido-cli each word their own text from it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/params/param_catalogue.h"
#include "core/params/param_file_codec.h"

namespace zevido {

enum class ParamFileFormat {
    Records,  // the *.F file: 4-byte records
    Csv,      // zevido-cli's CSV (param_csv.h)
};

// Past these a file is refused before it is read: a whole set is at most 255
// records (1020 bytes), its CSV with the texts under 20 KB.
constexpr uint64_t kMaxParamFileBytes = 4096;
constexpr uint64_t kMaxParamCsvBytes = 256 * 1024;
uint64_t MaxFileBytes(ParamFileFormat format);

// The format a file's name gives: ".F" (any case) records, ".csv" a CSV; none
// for any other name.
std::optional<ParamFileFormat> FormatByName(const std::string& fileName);
// The format of a file whose name says none: a CSV when it opens with the
// CSV heading (param_csv.h), else records.
ParamFileFormat FormatByContent(const uint8_t* bytes, size_t size);

enum class ParamFileProblem {
    None,           // the file may be written
    Empty,          // no record: no bytes, or a CSV without a row
    TooLarge,       // `size` bytes, past MaxFileBytes of its format
    TextFile,       // a records file that is text (a CSV or a note renamed .F)
    LeftoverBytes,  // `size` is no whole number of records: `leftover` bytes over
    ReservedByte,   // record `index` (F`number`) has `value` in its reserved byte, not 0
    Duplicate,      // record `index` names F`number` again; its first is record `earlier`
    OutOfOrder,     // record `index` names F`number` after F`earlier`: files go upward
    CsvHeading,     // a CSV whose first line is not the heading of param_csv.h
    CsvLine,        // CSV line `line` is not "Fn,value[,text]" with n 0-255
    CsvValue,       // CSV line `line`: the value of F`number` is no 0-65535 (0-255 on a byte row)
    NotInList,      // record `index` names F`number`, which the list written does not have
    // The file is another list's, or no list's: the record count of a *.F
    // that is not this list's (`looksLike` the set with that count, if any),
    // or a CSV whose heading names another set. Refused unless the user says
    // go on; the window asks, zevido-cli wants --force.
    OtherList,
};

// What a check found. The fields a problem does not name keep their defaults.
struct ParamFileCheck {
    ParamFileProblem problem = ParamFileProblem::None;
    uint64_t size = 0;    // bytes of the file
    size_t leftover = 0;  // LeftoverBytes: 1-3
    size_t index = 0;     // the record at fault, 0 for the first
    int line = 0;         // its line in a CSV, 1 for the first; 0 in a *.F
    int number = -1;      // the parameter it names
    int earlier = -1;     // Duplicate: the first record's index; OutOfOrder: the number before
    unsigned value = 0;   // ReservedByte: that byte
    std::vector<ParamRecord> records;  // every record, in file order, once the bytes are read
    std::vector<int> lines;            // CSV: the line of each record
    // A CSV: the set and board type its heading names (-1 for the door
    // machine), and its values are the ones the lists show (a byte row's low
    // byte alone; see CsvValueToWrite).
    std::optional<ParamSet> csvSet;
    int csvBoardType = -1;
    // Against a list (CheckFileForList):
    std::optional<ParamSet> listSet;    // the list's set
    int listCount = 0;                  // parameters of that set
    std::optional<ParamSet> looksLike;  // OtherList: whose file it is; none when no set's
    size_t notInList = 0;               // OtherList: records the list lacks (left out on going on)
    bool holdsDoorF0 =
        false;  // the door machine's F0 (version and function code): passes, never sent

    bool Passed() const { return problem == ParamFileProblem::None; }
    // Refused, but the user may go on after being told what the file is.
    bool MayGoOn() const { return problem == ParamFileProblem::OtherList; }
};

// The list a file is about to be written to: its set (the door set is the
// door machine page's, WriteTarget::DoorMachine; A-D the elevator page's)
// and the parameter numbers it has, ascending.
struct ParamFileList {
    ParamSet set = ParamSet::A;
    std::vector<int> numbers;
};
// Every parameter of the set, F0 up to F(count - 1).
ParamFileList WholeList(ParamSet set);

// Stage 1, before a byte is read: Empty, TooLarge, or passed.
ParamFileCheck CheckParamFileSize(uint64_t size, ParamFileFormat format);
// Stage 1 of a *.F: its `size` bytes at `bytes`. Passed, it holds the records.
ParamFileCheck CheckParamFileShape(const uint8_t* bytes, size_t size);
// The same for a file of `fileSize` bytes of which the first `size` are at
// `bytes`: a file past kMaxParamFileBytes is refused, and needs no more than
// that many read to be told as text (TextFile) or else as TooLarge.
ParamFileCheck CheckParamFileShape(const uint8_t* bytes, size_t size, uint64_t fileSize);
// Stage 2: a file that passed stage 1 against `list`; a file that did not is
// returned as it came. The file's record count is held against the set's
// count (ParamCount), its numbers against `list.numbers`.
ParamFileCheck CheckFileForList(const ParamFileCheck& file, const ParamFileList& list);
// Both stages of a *.F in one.
ParamFileCheck CheckParamFile(const uint8_t* bytes, size_t size, const ParamFileList& list);

// The records a writer sends from a file that passed stage 2, or whose
// OtherList the user chose to go on with: those whose number `list` has, in
// file order, never the door machine's F0.
std::vector<ParamRecord> RecordsToWrite(const ParamFileCheck& check, const ParamFileList& list);

// The set whose whole file has `records` records; none when no set has so
// many. Every set's count differs from the others'.
std::optional<ParamSet> SetWithCount(size_t records);

// True when the bytes are text: no byte below 0x20 but tab, line feed and
// carriage return, and no DEL (UTF-8 and the other encodings of a text
// editor pass). A records file is never text: each record's reserved byte
// is 0.
bool IsText(const uint8_t* bytes, size_t size);

// Duplicate or OutOfOrder for the first record of `check->records` that
// repeats a number or goes down; false when there is none. The CSV reader
// shares it (with `check->lines` filled, the line is set too).
bool FindSequenceProblem(ParamFileCheck* check);

}  // namespace zevido
