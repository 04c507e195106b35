#pragma once
// Hexadecimal field codecs of the controller's frames. Numbers of 16 and 32
// bits travel low byte first, each byte as two digits, high digit first.
//
// Decoders accept upper- and lower-case digits. A field that does not begin
// with a hex digit decodes to 0; one that begins with digits and goes on with
// other characters decodes to its leading digits (so "1G" as a byte is 1).
// A decoder never reads past the first character that is not a hex digit,
// so a field cut short by the end of a NUL-terminated text is safe.

#include <cstdint>
#include <string>

namespace zevido {

// Two upper-case digits of v, "%02X".
std::string ByteToHex(uint8_t v);
// Writes the two upper-case digits of v to out[0], out[1].
void ByteToHex(uint8_t v, char* out);

// Value 0..15 of the digit at p[0]; -1 when it is not a hex digit.
int HexDigitValue(char c);

// Value 0..15 of the hex digit at p[0]; 0 when it is not one.
unsigned HexToNibble(const char* p);
// Value 0..255 of p[0] p[1], p[0] the high digit.
unsigned HexToByte(const char* p);
// Value of the four digits at p, read as p2 p3 p0 p1; a null p yields 0.
unsigned HexToWordLE(const char* p);
// Value of the eight digits at p, read as p6 p7 p4 p5 p2 p3 p0 p1; a null p
// yields 0.
uint32_t HexToDwordLE(const char* p);

}  // namespace zevido
