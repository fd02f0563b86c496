#include "Core/Source/Objects/HitMap.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "Core/Source/Services/Services.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zk {

namespace {

std::unique_ptr<CHitMap::Cache>& CacheSlot() {
    static std::unique_ptr<CHitMap::Cache> cache;
    return cache;
}

// Four bytes of the bit array as a little-endian number.
uint32_t Word(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// Bit b of the result is pixel b of the word: the bits of each byte reversed.
uint32_t PixelOrder(uint32_t word) {
    word = (word & 0xF0F0F0F0u) >> 4 | (word & 0x0F0F0F0Fu) << 4;
    word = (word & 0xCCCCCCCCu) >> 2 | (word & 0x33333333u) << 2;
    return (word & 0xAAAAAAAAu) >> 1 | (word & 0x55555555u) << 1;
}

// The position (from the least significant end) of the (rank + 1)-th set
// bit counted from the most significant end; the value holds more than rank
// set bits.
int RankFromTop(uint32_t value, uint32_t rank) {
    int top = 32;
    for (;;) {
        const uint32_t byte = value >> (top - 8) & 0xFF;
        const uint32_t population = uint32_t(std::popcount(byte));
        if (rank < population) break;
        rank -= population;
        top -= 8;
    }
    for (int bit = top - 1;; --bit)
        if (value >> bit & 1 && rank-- == 0) return bit;
}

// A fraction in [0, 1] to a pixel in [0, size - 1]; NaN counts as 0.
int PixelAt(float fraction, int size) {
    const float clamped = fraction >= 0.0f ? std::min(fraction, 1.0f) : 0.0f;
    return std::min(int(float(size) * clamped), size - 1);
}

}  // namespace

CHitMap::CHitMap(const std::shared_ptr<IStreamReader>& reader)
    : m_Image(std::make_shared<CHitmapImage>(reader, nullptr)) {}

CHitMap::CHitMap(std::shared_ptr<CHitmapImage> image) : m_Image(std::move(image)) {}

CHitMap::~CHitMap() = default;

std::shared_ptr<CHitMap> CHitMap::GetOrCreate(const std::string& name) {
    Cache& cache = GetCache();
    if (auto found = cache.find(name); found != cache.end()) return found->second;
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = files ? files->ReadStream(name) : nullptr;
    if (!reader) return nullptr;
    auto map = std::make_shared<CHitMap>(reader);
    if (!map->m_Image->IsLoaded()) return nullptr;
    cache.emplace(name, map);
    return map;
}

CHitMap::Cache& CHitMap::GetCache() {
    std::unique_ptr<Cache>& cache = CacheSlot();
    if (!cache) cache = std::make_unique<Cache>();
    return *cache;
}

void CHitMap::ClearCache() { CacheSlot().reset(); }

int CHitMap::GetWidth() const { return m_Image ? m_Image->GetWidth() : 0; }

int CHitMap::GetHeight() const { return m_Image ? m_Image->GetHeight() : 0; }

int CHitMap::GetSetPixelCount() const {
    if (!m_Image || m_Image->GetRowCounts().empty()) return 0;
    return int(m_Image->GetRowCounts().back());
}

bool CHitMap::TestPoint(float u, float v) const {
    const int width = GetWidth(), height = GetHeight();
    if (width <= 0 || height <= 0) return false;
    const int x = PixelAt(u, width), y = PixelAt(v, height);
    const uint8_t byte = m_Image->GetBits()[size_t(y) * m_Image->GetStride() + size_t(x) / 8];
    return (byte >> (7 - x % 8) & 1) != 0;
}

bool CHitMap::GetSetPixel(unsigned index, int& x, int& y) const {
    if (!m_Image || !m_Image->IsLoaded()) return false;
    const std::vector<uint32_t>& counts = m_Image->GetRowCounts();
    const auto row = std::upper_bound(counts.begin(), counts.end(), uint32_t(index));
    if (row == counts.end()) return false;
    const size_t rowIndex = size_t(row - counts.begin());
    uint32_t rest = index - (rowIndex > 0 ? counts[rowIndex - 1] : 0);
    const size_t stride = m_Image->GetStride();
    const uint8_t* bytes = m_Image->GetBits().data() + rowIndex * stride;
    const size_t words = stride / 4;
    size_t k = 0;
    // Two words at a time past the ones before the pixel's word.
    for (; k + 1 < words; k += 2) {
        const uint32_t population =
            uint32_t(std::popcount(Word(bytes + 4 * k)) + std::popcount(Word(bytes + 4 * k + 4)));
        if (rest < population) break;
        rest -= population;
    }
    for (; k < words; ++k) {
        const uint32_t word = Word(bytes + 4 * k);
        const uint32_t population = uint32_t(std::popcount(word));
        if (rest >= population) {
            rest -= population;
            continue;
        }
        x = int(32 * k) + RankFromTop(PixelOrder(word), rest);
        y = int(rowIndex);
        return true;
    }
    return false;
}

}  // namespace zk
