/*
 * Turns a parameter title into the sixteen labels of its mask bits. ChooseBitLabels scans the key
 * table for a title equal in full, and LabelsOf then builds the labels from the key's form and
 * first number. A title that matches no key still gets usable labels, the plain numbers 1 to 16.
 */
#include "core/params/bit_labels.h"

#include "core/params/bit_label_table.h"

namespace zevido {

namespace {
const char kSpare[] = "备用";

// Bit k gets the number first + k, so prefix "X" with first 16 gives "X16" for bit 0 and "X31" for
// bit 15.
BitLabelSet Numbered(const char* prefix, int first, const char* suffix) {
    BitLabelSet labels;
    for (int k = 0; k < 16; ++k) {
        labels[k] = prefix + std::to_string(first + k) + suffix;
    }
    return labels;
}

BitLabelSet Named(const char* const (&names)[16]) {
    BitLabelSet labels;
    for (int k = 0; k < 16; ++k) labels[k] = names[k];
    return labels;
}

BitLabelSet LabelsOf(const BitLabelKey& key) {
    switch (key.form) {
        case BitLabelForm::Input:
            return Numbered("X", key.first, "");
        case BitLabelForm::CarInput:
            return Numbered("TX", key.first, "");
        case BitLabelForm::Floors:
            return Numbered("", key.first, "楼");
        case BitLabelForm::Floors15: {
            // These boards serve 15 floors; the mask's top bit has no floor.
            BitLabelSet labels = Numbered("", key.first, "楼");
            // Numbered has filled all sixteen labels, so with first 1 this replaces "16楼".
            labels[15] = kSpare;
            return labels;
        }
        case BitLabelForm::NamedX0:
            return Named(kNamedInputsX0);
        case BitLabelForm::NamedX16:
            return Named(kNamedInputsX16);
        case BitLabelForm::NamedTX0:
            return Named(kNamedInputsTX0);
    }
    return Numbered("", 1, "");
}
}  // namespace

BitLabelSet ChooseBitLabels(const std::string& title) {
    for (size_t i = 0; i < kBitLabelKeyCount; ++i) {
        if (title == kBitLabelKeys[i].text) return LabelsOf(kBitLabelKeys[i]);
    }
    return Numbered("", 1, "");
}

}  // namespace zevido
