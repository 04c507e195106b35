#pragma once
// Texts of the status line that board type 1 controllers drive with a message
// code in their status reply.

namespace zevido {

// String id of message code `code` (182 + code; code 21 is nineteen blanks,
// which clears the line); 0, an id without a text, for any code outside 0-21.
int StatusMessageTextId(int code);

}  // namespace zevido
