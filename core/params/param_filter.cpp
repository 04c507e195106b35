/*
 * Decides whether one parameter row stays for a typed query, trying the F form, the bare number
 * and a text search in turn.
 */
#include "core/params/param_filter.h"

#include <algorithm>
#include <cctype>

namespace zevido {

namespace {
std::string Trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    const size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

bool AllDigits(const std::string& text) {
    // At most five digits, so std::stoi cannot overflow an int.
    return !text.empty() && text.size() <= 5 && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

std::string Lower(std::string text) {
    for (char& c : text) {
        // Bytes of multi-byte characters are left as they are.
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::tolower(c));
    }
    return text;
}
}  // namespace

bool ParamRowMatches(int number, const std::string& text, const std::string& query) {
    const std::string q = Trimmed(query);
    if (q.empty()) return true;
    // "F" alone or "Fan" fails the digit test and falls through to the text search.
    if ((q[0] == 'F' || q[0] == 'f') && AllDigits(q.substr(1)))
        return std::stoi(q.substr(1)) == number;
    // No match is not final here: "12" may still be found in the row's text.
    if (AllDigits(q) && std::stoi(q) == number) return true;
    return Lower(text).find(Lower(q)) != std::string::npos;
}

}  // namespace zevido
