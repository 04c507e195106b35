#pragma once
// The search line above a parameter list: which rows a typed text keeps.

#include <string>

namespace zevido {

// True when the row of parameter `number` with `text` (UTF-8) matches the
// typed `query`: an empty query (blanks only) keeps every row; "F12" or
// "f12" keeps F12 alone; a number without the F keeps that parameter and
// every row whose text holds the digits; any other text keeps the rows whose
// text holds it (ASCII letters in either case).
bool ParamRowMatches(int number, const std::string& text, const std::string& query);

}  // namespace zevido
