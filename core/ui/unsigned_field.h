#pragma once
// The number fields of the time dialogs: each edit holds an unsigned decimal
// number within its own range, and OK refuses the first field that does not
// (the dialogs word the prompt in the interface language).

#include <optional>
#include <string>

namespace zevido {

// The leading decimal digits of `text` after optional blanks and a sign; none
// when there are no digits. A negative number comes back as a very large one,
// as an unsigned conversion makes it, so that the range check refuses it.
std::optional<unsigned long long> ParseUnsignedField(const std::string& text);

}  // namespace zevido
