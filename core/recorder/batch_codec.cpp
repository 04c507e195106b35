/*
 * Packs status and I/O samples into a compact byte string and unpacks them again. EncodeBatch
 * merges the two lists by time and hands each sample to PutStatus or PutIo behind a tag and a time
 * delta. DecodeBatch walks the bytes with a Reader, adds the deltas up from the same base time and
 * sends each body to ReadStatus or ReadIo. The Put and Read functions mirror each other field by
 * field, so a change of layout has to be made on both sides.
 */
#include "core/recorder/batch_codec.h"

namespace zevido {

namespace {
constexpr unsigned char kFormat = 1;
constexpr char kStatusTag = 'S';
constexpr char kIoTag = 'I';
// One past the highest raw value that ReadStatus accepts for each enum. An enum that grows needs
// its bound raised too, or decoding stops at the first sample that uses the new value.
constexpr int kModes = 6;
constexpr int kDoors = 3;
constexpr int kLoads = 3;
// A delta past a day is no delta of a one-second batch.
constexpr int kMaxVarintBytes = 5;

// The high bit of a byte says that another follows: 300 is written as AC 02. The loop tests at its
// end so that a 0 still takes one byte.
void PutVarint(std::string& out, uint64_t value) {
    do {
        unsigned char byte = value & 0x7F;
        value >>= 7;
        if (value) byte |= 0x80;
        out.push_back(static_cast<char>(byte));
    } while (value);
}

// The count is rounded up to whole bytes, so 12 bits take two. It must not exceed 64, or the shift
// would run past the value.
void PutBits(std::string& out, uint64_t bits, int count) {
    for (int b = 0; b < (count + 7) / 8; ++b)
        out.push_back(static_cast<char>((bits >> (8 * b)) & 0xFF));
}

void PutStatus(std::string& out, const StatusSample& s) {
    out.push_back(static_cast<char>(s.floorCode));
    // The arrow takes the low three bits and the mode the five above: arrow 2 with mode 3 gives 2
    // + 24 = 26.
    out.push_back(static_cast<char>((s.arrowCode & 7) | (static_cast<int>(s.mode) << 3)));
    out.push_back(static_cast<char>(static_cast<int>(s.door) | static_cast<int>(s.load) << 2 |
                                    s.doorLockClosed << 4 | s.running << 5 | s.safetyCircuit << 6 |
                                    s.groupControl << 7));
    // These test whether the optionals hold a value, not the value itself: a message code of 0 or
    // a speed of 0 is still marked present and written.
    out.push_back(static_cast<char>((s.messageCode ? 1 : 0) | (s.speedMmS ? 2 : 0)));
    if (s.messageCode) out.push_back(static_cast<char>(*s.messageCode));
    if (s.speedMmS) {
        // Going through uint16_t keeps the shift below free of sign bits: -2 becomes FFFE and is
        // written as FE FF.
        const uint16_t v = static_cast<uint16_t>(*s.speedMmS);
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    }
}

void PutIo(std::string& out, const IoState& io) {
    out.push_back(static_cast<char>(io.inputBits));
    out.push_back(static_cast<char>(io.outputBits));
    PutBits(out, io.inputs, io.inputBits);
    PutBits(out, io.outputs, io.outputBits);
}

// A read position over a byte string. Its reads return false at the end of the data instead of
// running past it, and a read of several bytes that fails has already consumed those it found. It
// keeps a reference, so the string must outlive it.
class Reader {
public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}
    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    bool Byte(unsigned char* out) {
        if (AtEnd()) return false;
        *out = static_cast<unsigned char>(m_bytes[m_pos++]);
        return true;
    }
    bool Varint(uint64_t* out) {
        uint64_t value = 0;
        // Five bytes of seven bits hold deltas below 2^35. A fifth byte that still announces
        // another ends the loop and fails the read.
        for (int i = 0; i < kMaxVarintBytes; ++i) {
            unsigned char b = 0;
            if (!Byte(&b)) return false;
            value |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) {
                *out = value;
                return true;
            }
        }
        return false;
    }
    bool Bits(int count, uint64_t* out) {
        uint64_t value = 0;
        for (int b = 0; b < (count + 7) / 8; ++b) {
            unsigned char byte = 0;
            if (!Byte(&byte)) return false;
            value |= static_cast<uint64_t>(byte) << (8 * b);
        }
        *out = value;
        return true;
    }

private:
    const std::string& m_bytes;
    size_t m_pos = 0;
};

// Raw values are checked before they are cast, so the enums receive only values within the bounds
// above. On failure the sample may be partly filled, and DecodeBatch drops it.
bool ReadStatus(Reader& r, StatusSample* s) {
    unsigned char floor = 0, arrowMode = 0, flags = 0, presence = 0;
    if (!r.Byte(&floor) || !r.Byte(&arrowMode) || !r.Byte(&flags) || !r.Byte(&presence))
        return false;
    const int mode = arrowMode >> 3;
    const int door = flags & 3;
    const int load = (flags >> 2) & 3;
    // Door and load have two bits each, so a raw 3 is possible and is refused. A presence above 3
    // would announce fields of unknown length, after which the next record could not be found.
    if (mode >= kModes || door >= kDoors || load >= kLoads || presence > 3) return false;
    s->floorCode = floor;
    s->arrowCode = arrowMode & 7;
    s->mode = static_cast<StatusMode>(mode);
    s->door = static_cast<DoorMotion>(door);
    s->load = static_cast<LoadState>(load);
    s->doorLockClosed = flags & 0x10;
    s->running = flags & 0x20;
    s->safetyCircuit = flags & 0x40;
    s->groupControl = flags & 0x80;
    if (presence & 1) {
        unsigned char code = 0;
        if (!r.Byte(&code) || code > 63) return false;
        s->messageCode = code;
    }
    if (presence & 2) {
        unsigned char lo = 0, hi = 0;
        if (!r.Byte(&lo) || !r.Byte(&hi)) return false;
        // FE FF is joined to FFFE and reads back as -2.
        s->speedMmS = static_cast<int16_t>(static_cast<uint16_t>(lo | hi << 8));
    }
    return true;
}

bool ReadIo(Reader& r, IoState* io) {
    unsigned char inputBits = 0, outputBits = 0;
    if (!r.Byte(&inputBits) || !r.Byte(&outputBits)) return false;
    // Checked before any bits are read, since the counts decide how many bytes to take and how far
    // Bits shifts them.
    if (inputBits > kIoInputBits || outputBits > kIoOutputBits || inputBits % 8 || outputBits % 8)
        return false;
    uint64_t inputs = 0, outputs = 0;
    if (!r.Bits(inputBits, &inputs) || !r.Bits(outputBits, &outputs)) return false;
    io->inputBits = inputBits;
    io->outputBits = outputBits;
    io->inputs = inputs;
    io->outputs = static_cast<uint32_t>(outputs);
    return true;
}
}  // namespace

// With base 1000, status samples at 1000 and 1200 and an I/O sample at 1100 become S +0, I +100, S
// +100.
std::string EncodeBatch(const SampleBatch& batch, int64_t baseMs) {
    std::string out;
    out.push_back(static_cast<char>(kFormat));
    // Both lists are in time order: merged, so that each delta is forward.
    size_t s = 0, i = 0;
    int64_t previous = baseMs;
    while (s < batch.status.size() || i < batch.io.size()) {
        // The size checks come first so that an exhausted list is not indexed. At equal times the
        // status sample goes first.
        const bool status = i >= batch.io.size() || (s < batch.status.size() &&
                                                     batch.status[s].timeMs <= batch.io[i].timeMs);
        const int64_t time = status ? batch.status[s].timeMs : batch.io[i].timeMs;
        // A sample earlier than the previous record gets delta 0, because the varint is unsigned,
        // and so decodes with the previous record's time.
        const int64_t delta = time > previous ? time - previous : 0;
        out.push_back(status ? kStatusTag : kIoTag);
        PutVarint(out, static_cast<uint64_t>(delta));
        // Advances by the delta written, not to the sample's own time, to stay in step with the
        // sum DecodeBatch builds.
        previous += delta;
        if (status) {
            PutStatus(out, batch.status[s++]);
        } else {
            PutIo(out, batch.io[i++].io);
        }
    }
    return out;
}

// The early returns leave whole false, which includes empty input and a foreign format byte. The
// format byte alone is a whole batch without samples.
DecodedBatch DecodeBatch(const std::string& bytes, int64_t baseMs) {
    DecodedBatch decoded;
    Reader r(bytes);
    unsigned char format = 0;
    if (!r.Byte(&format) || format != kFormat) return decoded;
    int64_t time = baseMs;
    while (!r.AtEnd()) {
        unsigned char tag = 0;
        uint64_t delta = 0;
        if (!r.Byte(&tag) || !r.Varint(&delta)) return decoded;
        time += static_cast<int64_t>(delta);
        if (tag == kStatusTag) {
            StatusSample s;
            s.timeMs = time;
            // A sample joins the batch only after its body was read in full, so a cut record
            // leaves no half-filled entry.
            if (!ReadStatus(r, &s)) return decoded;
            decoded.batch.status.push_back(s);
        } else if (tag == kIoTag) {
            IoSample io;
            io.timeMs = time;
            if (!ReadIo(r, &io.io)) return decoded;
            decoded.batch.io.push_back(io);
        } else {
            return decoded;
        }
    }
    decoded.whole = true;
    return decoded;
}

}  // namespace zevido
