#pragma once
// Pure rules for the link-level replies: the program version (board type),
// the access level and the password login.

#include <string>

#include "core/wire/verified_reply.h"

namespace zevido {

// Board variant from the program version text: 1 when it begins with 'N',
// else 3 when it contains "REZ", else 2 when it contains "ZIZ" or "LZ",
// else 0. Only the first 16 characters of the text count.
int BoardTypeFromVersion(const std::string& versionText);

// The version text of an 'A','B' reply: its data characters, at most 16.
// Empty when the reply carries no data.
std::string VersionText(const VerifiedReply& reply);

// The four digits a password travels as: its low 16 bits, low byte first,
// each byte high digit first.
std::string PasswordDigits(unsigned long password);

// Parses the login edit text as a decimal password. Blanks around it are
// allowed; anything else that is not a digit, or a number that needs more
// than 32 bits, is refused (no value) so that a typo never logs in as 0.
bool ParsePassword(const std::string& text, unsigned long* password);

// The level a login reply grants (position 5 'F', level the decimal digit at
// 6), or -1 when the controller refused the password.
int LoginGrantedLevel(const VerifiedReply& reply);

}  // namespace zevido
