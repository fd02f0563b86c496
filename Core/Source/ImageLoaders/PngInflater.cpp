// Deflate (RFC 1951) for the PNG decoder: canonical Huffman codes decoded
// through a 10-bit table with a bit-by-bit walk for longer codes. Error
// numbers are the decoder's.

#include "Core/Source/ImageLoaders/PngDecoder.h"

#include <algorithm>
#include <cstring>

namespace zk {

struct PngInflater::Huffman {
    uint16_t counts[16] = {};
    uint16_t symbols[288] = {};
    // Codes of up to 10 bits, indexed by the next 10 input bits: symbol and
    // length (0: not a code of that length).
    uint16_t fastSymbol[1024] = {};
    uint8_t fastLength[1024] = {};
};

namespace {

constexpr int kFastBits = 10;
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                        33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// An error past the decoder's numbers: a distance reaching before the first
// byte produced.
constexpr int kErrorDistanceTooFar = 93;

}  // namespace

bool PngInflater::BuildTree(Huffman& tree, const unsigned* lengths, int count) {
    tree = Huffman{};
    for (int i = 0; i < count; ++i) ++tree.counts[lengths[i]];
    tree.counts[0] = 0;
    int left = 1;
    for (int length = 1; length < 16; ++length) {
        left <<= 1;
        left -= tree.counts[length];
        if (left < 0) {
            error = 55;
            return false;
        }
    }
    uint16_t offsets[16] = {};
    for (int length = 1; length < 15; ++length) offsets[length + 1] = uint16_t(offsets[length] + tree.counts[length]);
    for (int i = 0; i < count; ++i)
        if (lengths[i]) tree.symbols[offsets[lengths[i]]++] = uint16_t(i);
    // Canonical codes, first of each length, then the fast table.
    unsigned code = 0, next[16] = {};
    for (int length = 1; length < 16; ++length) {
        code = (code + tree.counts[length - 1]) << 1;
        next[length] = code;
    }
    for (int i = 0; i < count; ++i) {
        const unsigned length = lengths[i];
        if (!length) continue;
        const unsigned value = next[length]++;
        if (length > kFastBits) continue;
        unsigned reversed = 0;
        for (unsigned b = 0; b < length; ++b) reversed |= ((value >> b) & 1) << (length - 1 - b);
        for (unsigned fill = reversed; fill < (1u << kFastBits); fill += 1u << length) {
            tree.fastSymbol[fill] = uint16_t(i);
            tree.fastLength[fill] = uint8_t(length);
        }
    }
    return true;
}

bool PngInflater::ReadBits(int count, unsigned& value) {
    if (m_Position + size_t(count) > m_Bits) return false;
    value = 0;
    if (count == 0) return true;
    // Up to 16 bits at any bit offset lie within the next 3 bytes.
    const size_t byte = m_Position >> 3;
    const size_t bytes = std::min<size_t>(4, (m_Bits >> 3) - byte);
    uint32_t window = 0;
    if (bytes == 4)
        std::memcpy(&window, m_In + byte, 4);
    else
        for (size_t i = 0; i < bytes; ++i) window |= uint32_t(m_In[byte + i]) << (8 * i);
    value = (window >> (m_Position & 7)) & ((1u << count) - 1);
    m_Position += size_t(count);
    return true;
}

int PngInflater::DecodeSymbol(const Huffman& tree) {
    const size_t available = m_Bits - m_Position;
    if (available > 0) {
        const size_t byte = m_Position >> 3;
        const size_t bytes = (m_Bits >> 3) - byte;
        uint32_t window = 0;
        if (bytes >= 4)
            std::memcpy(&window, m_In + byte, 4);
        else
            for (size_t i = 0; i < bytes; ++i) window |= uint32_t(m_In[byte + i]) << (8 * i);
        window >>= (m_Position & 7);
        const unsigned index = window & ((1u << kFastBits) - 1);
        const unsigned length = tree.fastLength[index];
        if (length && length <= available) {
            m_Position += length;
            return tree.fastSymbol[index];
        }
    }
    // Longer codes (and codes the table cannot resolve): bit by bit.
    int code = 0, first = 0, index = 0;
    for (int length = 1; length < 16; ++length) {
        if (m_Position >= m_Bits) {
            error = 10;
            return -1;
        }
        code |= (m_In[m_Position >> 3] >> (m_Position & 7)) & 1;
        ++m_Position;
        const int count = tree.counts[length];
        if (code - count < first) return tree.symbols[index + (code - first)];
        index += count;
        first += count;
        first <<= 1;
        code <<= 1;
    }
    error = 11;
    return -1;
}

void PngInflater::InflateHuffmanBlock(std::vector<uint8_t>& out, const Huffman& literals, const Huffman& distances,
                                      size_t outputLimit) {
    for (;;) {
        if (out.size() >= outputLimit) return;
        const int symbol = DecodeSymbol(literals);
        if (symbol < 0) return;
        if (symbol < 256) {
            out.push_back(uint8_t(symbol));
            continue;
        }
        if (symbol == 256) return;
        if (symbol >= 286) continue;
        unsigned extra = 0;
        if (!ReadBits(kLengthExtra[symbol - 257], extra)) {
            error = 51;
            return;
        }
        const size_t length = kLengthBase[symbol - 257] + extra;
        const int distanceSymbol = DecodeSymbol(distances);
        if (distanceSymbol < 0) {
            if (error == 10) error = 51;
            return;
        }
        if (distanceSymbol > 29) {
            error = 18;
            return;
        }
        if (!ReadBits(kDistanceExtra[distanceSymbol], extra)) {
            error = 51;
            return;
        }
        const size_t distance = kDistanceBase[distanceSymbol] + extra;
        if (distance > out.size()) {
            error = kErrorDistanceTooFar;
            return;
        }
        // A copy may overlap what it produces: byte by byte.
        const size_t from = out.size() - distance;
        const size_t at = out.size();
        out.resize(at + length);
        uint8_t* data = out.data();
        for (size_t i = 0; i < length; ++i) data[at + i] = data[from + i];
    }
}

bool PngInflater::DynamicTrees(Huffman& literals, Huffman& distances) {
    unsigned hlit = 0, hdist = 0, hclen = 0;
    if (!ReadBits(5, hlit) || !ReadBits(5, hdist) || !ReadBits(4, hclen)) {
        error = 49;
        return false;
    }
    hlit += 257;
    hdist += 1;
    hclen += 4;
    unsigned codeLengths[19] = {};
    for (unsigned i = 0; i < hclen; ++i)
        if (!ReadBits(3, codeLengths[kCodeLengthOrder[i]])) {
            error = 49;
            return false;
        }
    Huffman lengthTree;
    if (!BuildTree(lengthTree, codeLengths, 19)) return false;
    unsigned lengths[320] = {};
    const unsigned total = hlit + hdist;
    for (unsigned i = 0; i < total;) {
        const int symbol = DecodeSymbol(lengthTree);
        if (symbol < 0) {
            if (error == 10) error = 50;
            return false;
        }
        if (symbol < 16) {
            lengths[i++] = unsigned(symbol);
            continue;
        }
        if (symbol > 18) {
            error = 16;
            return false;
        }
        unsigned repeat = 0, value = 0;
        int repeatError = 13;
        if (symbol == 16) {
            if (i == 0 || !ReadBits(2, repeat)) {
                error = i == 0 ? 13 : 50;
                return false;
            }
            repeat += 3;
            value = lengths[i - 1];
        } else if (symbol == 17) {
            repeatError = 14;
            if (!ReadBits(3, repeat)) {
                error = 50;
                return false;
            }
            repeat += 3;
        } else {
            repeatError = 15;
            if (!ReadBits(7, repeat)) {
                error = 50;
                return false;
            }
            repeat += 11;
        }
        if (i + repeat > total) {
            error = repeatError;
            return false;
        }
        for (unsigned r = 0; r < repeat; ++r) lengths[i++] = value;
    }
    if (lengths[256] == 0) {
        error = 64;
        return false;
    }
    return BuildTree(literals, lengths, int(hlit)) && BuildTree(distances, lengths + hlit, int(hdist));
}

void PngInflater::Inflate(std::vector<uint8_t>& out, const std::vector<uint8_t>& in, size_t startBit,
                          size_t outputLimit) {
    error = 0;
    m_In = in.data();
    m_Bits = in.size() * 8;
    m_Position = startBit;
    struct FixedTrees {
        Huffman literals, distances;
        FixedTrees() {
            unsigned lengths[288];
            for (int i = 0; i < 288; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
            unsigned distanceLengths[32];
            for (unsigned& length : distanceLengths) length = 5;
            PngInflater builder;
            builder.BuildTree(literals, lengths, 288);
            builder.BuildTree(distances, distanceLengths, 32);
        }
    };
    static const FixedTrees fixed;
    const Huffman* fixedLiterals = &fixed.literals;
    const Huffman* fixedDistances = &fixed.distances;
    bool final = false;
    while (!final && !error && out.size() < outputLimit) {
        unsigned finalBit = 0, type = 0;
        if (!ReadBits(1, finalBit) || !ReadBits(2, type)) {
            error = 52;
            return;
        }
        final = finalBit != 0;
        if (type == 3) {
            error = 20;
            return;
        }
        if (type == 0) {
            m_Position = (m_Position + 7) & ~size_t(7);
            if (m_Position + 32 > m_Bits) {
                error = 52;
                return;
            }
            const size_t byte = m_Position >> 3;
            const unsigned length = m_In[byte] | m_In[byte + 1] << 8;
            const unsigned inverse = m_In[byte + 2] | m_In[byte + 3] << 8;
            if (length + inverse != 65535) {
                error = 21;
                return;
            }
            m_Position += 32;
            if (m_Position + size_t(length) * 8 > m_Bits) {
                error = 23;
                return;
            }
            out.insert(out.end(), m_In + (m_Position >> 3), m_In + (m_Position >> 3) + length);
            m_Position += size_t(length) * 8;
            continue;
        }
        if (type == 1) {
            InflateHuffmanBlock(out, *fixedLiterals, *fixedDistances, outputLimit);
        } else {
            Huffman literals, distances;
            if (!DynamicTrees(literals, distances)) return;
            InflateHuffmanBlock(out, literals, distances, outputLimit);
        }
    }
}

}  // namespace zk
