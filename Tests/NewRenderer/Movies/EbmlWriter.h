#pragma once
// A small EBML writer for tests: builds Matroska/WebM files byte by byte so
// tests control every ID, size field and lacing header.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zktest {

using Bytes = std::vector<uint8_t>;

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The ID's bytes as stored (marker included), shortest form.
inline Bytes EbmlId(uint32_t id) {
    Bytes out;
    bool started = false;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const uint8_t byte = uint8_t(id >> shift);
        if (byte || started || shift == 0) {
            out.push_back(byte);
            started = true;
        }
    }
    return out;
}

// A size field of `length` bytes (0: shortest that holds the value).
inline Bytes EbmlSize(uint64_t value, int length = 0) {
    if (length == 0) {
        length = 1;
        while (length < 8 && value >= (uint64_t(1) << (7 * length)) - 1) ++length;
    }
    Bytes out(size_t(length), 0);
    for (int i = length - 1; i >= 0; --i) {
        out[size_t(i)] = uint8_t(value);
        value >>= 8;
    }
    out[0] |= uint8_t(0x80u >> (length - 1));
    return out;
}

// The "unknown size" field of `length` bytes (all data bits one).
inline Bytes EbmlUnknownSize(int length = 8) {
    Bytes out(size_t(length), 0xFF);
    out[0] = uint8_t((0xFFu >> (length - 1)));
    return out;
}

inline Bytes Element(uint32_t id, const Bytes& payload, int sizeLength = 0) {
    return Cat({EbmlId(id), EbmlSize(payload.size(), sizeLength), payload});
}

inline Bytes UnknownSizeElement(uint32_t id, const Bytes& payload, int sizeLength = 8) {
    return Cat({EbmlId(id), EbmlUnknownSize(sizeLength), payload});
}

inline Bytes UintBytes(uint64_t value, int length = 0) {
    if (length == 0) {
        length = 1;
        while (length < 8 && (value >> (8 * length)) != 0) ++length;
    }
    Bytes out(size_t(length), 0);
    for (int i = length - 1; i >= 0; --i) {
        out[size_t(i)] = uint8_t(value);
        value >>= 8;
    }
    return out;
}

inline Bytes UintElement(uint32_t id, uint64_t value) { return Element(id, UintBytes(value)); }

inline Bytes StringElement(uint32_t id, const std::string& text) {
    return Element(id, Bytes(text.begin(), text.end()));
}

inline Bytes FloatElement(uint32_t id, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return Element(id, UintBytes(bits, 8));
}

inline Bytes EbmlHeader(const std::string& docType = "webm") {
    return Element(0x1A45DFA3,
                   Cat({UintElement(0x4286, 1), UintElement(0x42F7, 1), UintElement(0x42F2, 4), UintElement(0x42F3, 8),
                        StringElement(0x4282, docType), UintElement(0x4287, 2), UintElement(0x4285, 2)}));
}

inline Bytes InfoElement(uint64_t timecodeScale = 1000000) {
    return Element(0x1549A966, Cat({UintElement(0x2AD7B1, timecodeScale), StringElement(0x4D80, "tests"),
                                    StringElement(0x5741, "tests")}));
}

inline Bytes VideoTrackEntry(uint64_t number, const std::string& codec, uint64_t width, uint64_t height,
                             uint64_t alphaMode = 0) {
    Bytes video = Cat({UintElement(0xB0, width), UintElement(0xBA, height)});
    if (alphaMode) video = Cat({video, UintElement(0x53C0, alphaMode)});
    return Element(0xAE, Cat({UintElement(0xD7, number), UintElement(0x73C5, number * 1000 + 7), UintElement(0x83, 1),
                              StringElement(0x86, codec), Element(0xE0, video)}));
}

// Block payload: track number, 16-bit timecode, flags, then the data.
inline Bytes BlockPayload(uint64_t track, int16_t timecode, uint8_t flags, const Bytes& data) {
    return Cat({EbmlSize(track), Bytes{uint8_t(uint16_t(timecode) >> 8), uint8_t(timecode)}, Bytes{flags}, data});
}

inline Bytes SimpleBlock(uint64_t track, int16_t timecode, const Bytes& frame, bool key = true) {
    return Element(0xA3, BlockPayload(track, timecode, key ? 0x80 : 0x00, frame));
}

// A BlockGroup with the frame and, when `addition` is not empty, a
// BlockMore of the given BlockAddID carrying it.
inline Bytes BlockGroupWithAddition(uint64_t track, int16_t timecode, const Bytes& frame, const Bytes& addition,
                                    uint64_t addId = 1) {
    Bytes group = Element(0xA1, BlockPayload(track, timecode, 0, frame));
    if (!addition.empty()) {
        const Bytes more = Element(0xA6, Cat({UintElement(0xEE, addId), Element(0xA5, addition)}));
        group = Cat({group, Element(0x75A1, more)});
    }
    return Element(0xA0, group);
}

inline Bytes Cluster(uint64_t timecode, const Bytes& blocks) {
    return Element(0x1F43B675, Cat({UintElement(0xE7, timecode), blocks}));
}

}  // namespace zktest
