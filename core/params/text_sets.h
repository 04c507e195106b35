#pragma once
// The string tables behind TextById, one array per block of ids. Only the text
// table and checks of its contents read these directly; a null entry is an id
// without a text.

namespace zevido {

extern const char* const kTextSetA[181];           // ids 1-181
extern const char* const kStatusMessageTexts[22];  // ids 182-203
extern const char* const kFaultTextsLong[52];      // ids 301-352
extern const char* const kTextSetB[114];           // ids 355-468
extern const char* const kFaultTextsShort[52];     // ids 501-552
extern const char* const kTextSetDoor[127];        // ids 600-726
extern const char* const kFaultTextsBoard1[71];    // ids 730-800
extern const char* const kFaultTextsBoard2[64];    // ids 801-864
extern const char* const kTextSetC[255];           // ids 865-1119
extern const char* const kTextSetD[153];           // ids 1120-1272

}  // namespace zevido
