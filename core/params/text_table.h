#pragma once
// The program's string table: parameter texts, status line messages and fault
// explanations by numeric id. Texts are UTF-8.

#include <string>

namespace zevido {

// Text of string id `id`; "" for an id without a text.
std::string TextById(int id);

}  // namespace zevido
