// The bounded byte input of the binary skeleton reader: big-endian numbers,
// varints, UTF-8 strings, colours and arrays, each checked against the bytes
// left.

#include "Core/Source/Libraries/spine/SkeletonBinaryParser.h"

#include <bit>
#include <cstring>

namespace zk::skel {

namespace {

// Arrays in the file hold at most this many items.
constexpr uint32_t kMaxSkelArrayCount = 1073741823u;

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that
// cannot lead one.
size_t SkelUtf8Length(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether the sequence is well formed: continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool SkelUtf8Valid(const uint8_t* bytes, size_t length) {
    for (size_t i = 1; i < length; ++i)
        if ((bytes[i] & 0xC0) != 0x80) return false;
    if (length == 3) {
        if (bytes[0] == 0xE0 && bytes[1] < 0xA0) return false;
        if (bytes[0] == 0xED && bytes[1] >= 0xA0) return false;
    }
    if (length == 4) {
        if (bytes[0] == 0xF0 && bytes[1] < 0x90) return false;
        if (bytes[0] == 0xF4 && bytes[1] >= 0x90) return false;
    }
    return true;
}

}  // namespace

bool CSkelInput::Fail(const std::string& reason) {
    if (!m_Failed) {
        m_Failed = true;
        m_Error = reason + " at byte " + std::to_string(m_Position);
    }
    return false;
}

bool CSkelInput::FailAt(size_t offset, const std::string& reason) {
    if (!m_Failed) m_Position = offset;
    return Fail(reason);
}

bool CSkelInput::Take(size_t count) {
    if (m_Failed) return false;
    if (count > Remaining()) return Fail("unexpected end of data");
    return true;
}

uint8_t CSkelInput::Byte() {
    if (!Take(1)) return 0;
    return m_Bytes[m_Position++];
}

int32_t CSkelInput::Int() {
    if (!Take(4)) return 0;
    const uint8_t* p = m_Bytes.data() + m_Position;
    m_Position += 4;
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
}

float CSkelInput::Float() { return std::bit_cast<float>(Int()); }

uint16_t CSkelInput::Short() {
    if (!Take(2)) return 0;
    const uint8_t* p = m_Bytes.data() + m_Position;
    m_Position += 2;
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

uint32_t CSkelInput::Varint() {
    uint32_t value = 0;
    for (int shift = 0; shift < 28; shift += 7) {
        const uint8_t b = Byte();
        value |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return value;
    }
    return value | (static_cast<uint32_t>(Byte()) << 28);
}

int32_t CSkelInput::SignedVarint() {
    const uint32_t v = Varint();
    return static_cast<int32_t>((v >> 1) ^ (0u - (v & 1u)));
}

std::string CSkelInput::String() {
    const uint32_t length = Varint();
    if (m_Failed || length <= 1) return {};
    const size_t characters = length - 1;
    if (characters > Remaining()) {
        Fail("string of " + std::to_string(characters) + " characters beyond the bytes left");
        return {};
    }
    // The length counts characters; their UTF-8 bytes are kept as they are.
    const size_t start = m_Position;
    size_t end = start;
    for (size_t i = 0; i < characters; ++i) {
        const size_t sequence = end < m_Bytes.size() ? SkelUtf8Length(m_Bytes[end]) : 0;
        if (end >= m_Bytes.size()) {
            Fail("unexpected end of data");
            return {};
        }
        if (sequence == 0 || sequence > m_Bytes.size() - end || !SkelUtf8Valid(m_Bytes.data() + end, sequence)) {
            m_Position = end;
            Fail("malformed UTF-8 in a string");
            return {};
        }
        end += sequence;
    }
    m_Position = end;
    return std::string(reinterpret_cast<const char*>(m_Bytes.data() + start), end - start);
}

SColor CSkelInput::Color() {
    const uint32_t rgba = static_cast<uint32_t>(Int());
    return SColor{static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                  static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}

uint32_t CSkelInput::Count(size_t minBytes, const char* what) {
    const size_t at = m_Position;
    const uint32_t count = Varint();
    if (m_Failed) return 0;
    if (count > kMaxSkelArrayCount || (minBytes > 0 && count > Remaining() / minBytes)) {
        m_Position = at;
        Fail(std::string(what) + " count " + std::to_string(count) + " beyond the bytes left");
        return 0;
    }
    return count;
}

int CSkelInput::Index(size_t size, const char* what) {
    const size_t at = m_Position;
    const uint32_t index = Varint();
    if (m_Failed) return 0;
    if (index >= size) {
        m_Position = at;
        Fail("bad " + std::string(what) + " index " + std::to_string(index));
        return 0;
    }
    return static_cast<int>(index);
}

std::vector<float> CSkelInput::FloatArray(float scale) {
    const uint32_t count = Count(4, "float array");
    std::vector<float> values(count);
    for (float& value : values) value = scale == 1.0f ? Float() : Float() * scale;
    return values;
}

std::vector<uint16_t> CSkelInput::ShortArray() {
    const uint32_t count = Count(2, "short array");
    std::vector<uint16_t> values(count);
    for (uint16_t& value : values) value = Short();
    return values;
}

std::vector<int> CSkelInput::IntArray() {
    const uint32_t count = Count(1, "int array");
    std::vector<int> values(count);
    for (int& value : values) value = static_cast<int>(Varint());
    return values;
}

}  // namespace zk::skel
