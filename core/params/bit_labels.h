#pragma once
// Labels of the sixteen check boxes of the bit-field editor. The editor knows
// what a mask's bits stand for only from the parameter's text, so the labels
// are chosen by comparing that text with a table of known key texts.

#include <array>
#include <cstddef>
#include <string>

namespace zevido {

// Labels of bits 0-15, bit 0 first.
using BitLabelSet = std::array<std::string, 16>;

// How a key's sixteen labels are formed.
enum class BitLabelForm {
    Input,     // "X<first>" ... "X<first+15>"
    CarInput,  // "TX<first>" ... "TX<first+15>"
    Floors,    // "<first>楼" ... "<first+15>楼"
    Floors15,  // "<first>楼" ... "<first+14>楼", bit 15 "备用"
    NamedX0,   // main board inputs X0-X15 with their functions
    NamedX16,  // main board inputs X16-X31 with their functions
    NamedTX0,  // car board inputs TX0-TX15 with their functions
};

// One known parameter text and the labels it gets.
struct BitLabelKey {
    const char* text;  // compared byte for byte with the whole title
    int textId;        // the string id this text is the parameter text of
    BitLabelForm form;
    int first;  // first number of the Input, CarInput and Floors forms
};

// The key table in the order of comparison.
extern const BitLabelKey kBitLabelKeys[];
extern const size_t kBitLabelKeyCount;

// Labels of the first key equal to `title`; "1" ... "16" when none is.
BitLabelSet ChooseBitLabels(const std::string& title);

}  // namespace zevido
