#pragma once
// Texts of the status line that board type 1 controllers drive with a message
// code in their status reply.

#include <string>

namespace zevido {

// Text of message code 0-21 (code 21 is nineteen blanks, which clears the
// line); "" for any other code.
std::string StatusMessageText(int code);

// String id of message code `code` (182 + code); 0, an id without a text, for
// any code outside 0-21.
int StatusMessageTextId(int code);

}  // namespace zevido
