/*
 * Links parameter codes to list entries in both directions, scanning from the front so that the
 * first match wins.
 */
#include "core/params/display_code_choice.h"

#include "core/params/display_codes.h"

namespace zevido {

size_t InitialCodePosition(int code) {
    return FindCode(code).value_or(0);
}

std::optional<int> CodeForTypedText(const std::string& typed) {
    for (const DisplayCode& entry : DisplayCodeList()) {
        if (typed == entry.text) return entry.code;
    }
    return std::nullopt;
}

}  // namespace zevido
