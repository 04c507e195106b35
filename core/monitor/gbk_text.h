#pragma once
// Texts that travel on the wire (program name, elevator ID, telephone
// number) are GBK bytes. Their limits count bytes, and a cut must never
// split a two-byte character (or a four-byte GB18030 sequence), or the text
// would show a broken character and the controller would store one.

#include <cstddef>
#include <string>

namespace zevido {

// The longest prefix of `bytes` of at most `limit` bytes that ends on a
// character boundary.
std::string GbkPrefix(const std::string& bytes, size_t limit);

}  // namespace zevido
