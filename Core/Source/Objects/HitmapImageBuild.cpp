// Masks built from the alpha of an A, R, G, B picture. The precise kind keeps
// the blocks whose mean alpha reaches the threshold. The dilated kind makes a
// generous target for fingers: the shape's skeleton grown a little, joined
// with the shape closed (grown, then shrunk by less), so thin parts get wider
// and small gaps fill.

#include "Core/Source/Objects/HitmapImage.h"

#include "Core/Source/ImageLoaders/ImageData.h"
#include "ZarnelKernel/Source/Utilities/Image/HitMaskFormat.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <array>

namespace zk {

namespace {

const char* const kPreciseFunction = "zk::CHitmapImage::ConvertToHitmapPrecise";
const char* const kDilatedFunction = "zk::CHitmapImage::ConvertToHitmapDilated";

// The alpha bytes of a picture, read block by block.
struct SAlphaSource {
    const uint8_t* pixels = nullptr;
    size_t rowBytes = 0;
    int pixelSize = 0;
    int factor = 1;
    int maskWidth = 0;
    int maskHeight = 0;

    uint8_t Alpha(int x, int y) const { return pixels[size_t(y) * rowBytes + size_t(x) * size_t(pixelSize)]; }
};

bool OpenSource(const std::shared_ptr<SImageData>& image, int factor, const char* function, SAlphaSource& source) {
    if (!image || image->bytesPerPixel < 4) {
        LogWarning(__FILE__, __LINE__, function, 1,
                   "Wrong bitmap format (lack of alpha channel) - conversion to hitmap impossible!");
        return false;
    }
    const int64_t needed = int64_t(std::max(image->width, 0)) * std::max(image->height, 0) * image->bytesPerPixel;
    if (image->width < 0 || image->height < 0 || (needed > 0 && (!image->data || needed > image->dataSize))) {
        LogWarning(__FILE__, __LINE__, function, 1,
                   "Image holds fewer bytes than its size - conversion to hitmap impossible!");
        return false;
    }
    source.pixels = image->data;
    source.pixelSize = image->bytesPerPixel;
    source.rowBytes = size_t(image->width) * size_t(image->bytesPerPixel);
    source.factor = std::max(factor, 1);
    source.maskWidth = image->width / source.factor;
    source.maskHeight = image->height / source.factor;
    if (source.maskWidth > kHitMaskMaxSide || source.maskHeight > kHitMaskMaxSide) {
        LogWarning(__FILE__, __LINE__, function, 1, "Hitmap too large - conversion to hitmap impossible!");
        return false;
    }
    return true;
}

void SetBit(std::vector<uint8_t>& bits, size_t stride, int x, int y) {
    bits[size_t(y) * stride + size_t(x) / 8] |= uint8_t(0x80u >> (x % 8));
}

// Writes value into every visited cell (rows and columns 2 to size - 3) that
// has a neighbour of that value in the 5 x 5 square without its corners, as
// the grid was when the step started. The centre may be counted: a cell that
// already holds value is unchanged either way. Horizontal runs of three and
// five cells are found once per row, then combined over the five rows; a
// ring of five rows of runs suffices, each made just before the first output
// row that needs it, while its grid row is still as it was at the start.
// Branch-free over cells of value 0 or 1, so that the loops vectorise.
template <uint8_t value>
void Spread(CHitmapImage::SGrid& grid) {
    constexpr uint8_t other = value ^ 1;
    const int w = grid.width, h = grid.height;
    if (w < 5 || h < 5) return;
    std::vector<uint8_t> near3(size_t(w) * 5), near5(size_t(w) * 5);
    auto runs = [&](int y) {
        const uint8_t* row = grid.cells.data() + size_t(y) * size_t(w);
        uint8_t* out3 = near3.data() + size_t(y % 5) * size_t(w);
        uint8_t* out5 = near5.data() + size_t(y % 5) * size_t(w);
        for (int x = 2; x < w - 2; ++x) {
            const uint8_t inner = uint8_t((row[x - 1] ^ other) | (row[x] ^ other) | (row[x + 1] ^ other));
            out3[x] = inner;
            out5[x] = uint8_t(inner | (row[x - 2] ^ other) | (row[x + 2] ^ other));
        }
    };
    for (int y = 0; y < 4; ++y) runs(y);
    for (int y = 2; y < h - 2; ++y) {
        runs(y + 2);
        const uint8_t* a = near3.data() + size_t((y - 2) % 5) * size_t(w);
        const uint8_t* b = near5.data() + size_t((y - 1) % 5) * size_t(w);
        const uint8_t* c = near5.data() + size_t(y % 5) * size_t(w);
        const uint8_t* d = near5.data() + size_t((y + 1) % 5) * size_t(w);
        const uint8_t* e = near3.data() + size_t((y + 2) % 5) * size_t(w);
        uint8_t* row = grid.cells.data() + size_t(y) * size_t(w);
        for (int x = 2; x < w - 2; ++x) {
            const uint8_t hit = uint8_t(a[x] | b[x] | c[x] | d[x] | e[x]);
            row[x] = value ? uint8_t(row[x] | hit) : uint8_t(row[x] & (hit ^ 1));
        }
    }
}

// Whether a neighbourhood code matches a pattern in any of the four
// orientations, the table step turned through a whole round.
const std::array<bool, 512>& AnyOrientation() {
    static const std::array<bool, 512> table = [] {
        std::array<bool, 512> any{};
        CHitmapImage::SThinPatterns patterns;
        for (int sweep = 0; sweep < 4; ++sweep) {
            for (uint16_t code = 0; code < 512; ++code)
                if (CHitmapImage::MatchThinPattern(patterns, code, false)) any[code] = true;
            CHitmapImage::MatchThinPattern(patterns, 0, true);
        }
        return any;
    }();
    return table;
}

}  // namespace

CHitmapImage::SThinPatterns::SThinPatterns() {
    // Centre (cell 4) and the row below (6, 7, 8) set, cell 1 clear; cells
    // 0, 2, 3 and 5 take every combination.
    const uint16_t fixed = 1u << 4 | 1u << 6 | 1u << 7 | 1u << 8;
    for (uint16_t i = 0; i < 16; ++i)
        codes[i] = uint16_t(fixed | (i & 1u) << 0 | (i >> 1 & 1u) << 2 | (i >> 2 & 1u) << 3 | (i >> 3 & 1u) << 5);
}

bool CHitmapImage::MatchThinPattern(SThinPatterns& patterns, uint16_t code, bool rotate) {
    if (rotate) {
        static constexpr int kFrom[9] = {2, 5, 8, 1, 4, 7, 0, 3, 6};
        for (uint16_t& pattern : patterns.codes) {
            uint16_t turned = 0;
            for (int cell = 0; cell < 9; ++cell) turned |= uint16_t((pattern >> kFrom[cell] & 1u) << cell);
            pattern = turned;
        }
        return false;
    }
    return std::find(std::begin(patterns.codes), std::end(patterns.codes), code) != std::end(patterns.codes);
}

bool CHitmapImage::ThinMask(SGrid& grid, SThinFront* front) {
    // Four sweeps, one per orientation, all comparing against the grid as it
    // was when the pass began: together they clear every cell whose
    // neighbourhood then matched some orientation. The cells are found first
    // and cleared afterwards, which keeps the grid as it began while looking.
    const std::array<bool, 512>& any = AnyOrientation();
    const int w = grid.width, h = grid.height;
    std::vector<uint32_t> cleared;
    auto look = [&](int x, int y) {
        const uint8_t* row = grid.cells.data() + size_t(y) * size_t(w);
        if (!row[x]) return;
        const uint8_t* above = row - w;
        const uint8_t* below = row + w;
        const unsigned code = above[x - 1] | above[x] << 1 | above[x + 1] << 2 | row[x - 1] << 3 | 1u << 4 |
                              row[x + 1] << 5 | below[x - 1] << 6 | below[x] << 7 | below[x + 1] << 8;
        if (any[code]) cleared.push_back(uint32_t(size_t(y) * size_t(w) + size_t(x)));
    };
    if (front && front->pass > 0) {
        for (uint32_t cell : front->cells) look(int(cell % uint32_t(w)), int(cell / uint32_t(w)));
    } else {
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) look(x, y);
    }
    for (uint32_t cell : cleared) grid.cells[cell] = 0;
    if (front) ListNextFront(grid, cleared, *front);
    return cleared.empty();
}

void CHitmapImage::ListNextFront(const SGrid& grid, const std::vector<uint32_t>& cleared, SThinFront& front) {
    const int w = grid.width, h = grid.height;
    if (front.stamps.size() != grid.cells.size()) front.stamps.assign(grid.cells.size(), 0);
    ++front.pass;
    front.cells.clear();
    for (uint32_t cell : cleared) {
        const int cx = int(cell % uint32_t(w)), cy = int(cell / uint32_t(w));
        for (int y = std::max(cy - 1, 1); y <= std::min(cy + 1, h - 2); ++y)
            for (int x = std::max(cx - 1, 1); x <= std::min(cx + 1, w - 2); ++x) {
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                if (!grid.cells[i] || front.stamps[i] == front.pass) continue;
                front.stamps[i] = front.pass;
                front.cells.push_back(uint32_t(i));
            }
    }
}

void CHitmapImage::DilateMask(SGrid& grid) { Spread<1>(grid); }

void CHitmapImage::ErodeMask(SGrid& grid) { Spread<0>(grid); }

CHitmapImage::SGrid CHitmapImage::UnpackMask() const {
    SGrid grid;
    const int width = m_Header ? m_Header->width : 0, height = m_Header ? m_Header->height : 0;
    grid.width = width + 2 * kGridBorder;
    grid.height = height + 2 * kGridBorder;
    grid.cells.assign(size_t(grid.width) * size_t(grid.height), 0);
    const size_t stride = size_t(HitMaskStride(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grid.At(x + kGridBorder, y + kGridBorder) = m_Bits[size_t(y) * stride + size_t(x) / 8] >> (7 - x % 8) & 1;
    return grid;
}

void CHitmapImage::PackMask(const SGrid& grid) {
    std::fill(m_Bits.begin(), m_Bits.end(), 0);
    const int width = m_Header ? m_Header->width : 0, height = m_Header ? m_Header->height : 0;
    const size_t stride = size_t(HitMaskStride(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (grid.At(x + kGridBorder, y + kGridBorder)) SetBit(m_Bits, stride, x, y);
}

void CHitmapImage::StartBuild(int width, int height) {
    const size_t stride = size_t(HitMaskStride(width));
    m_Bits.assign(stride * size_t(height), 0);
    m_Header = std::make_shared<SImageHeader>();
    m_Header->width = width;
    m_Header->height = height;
    m_Header->dataSize = int(m_Bits.size());
    m_Header->bytesPerPixel = 1;
    m_Header->formatName = "BMP";
    m_Header->levelCount = 0;
}

bool CHitmapImage::ConvertToHitmapPrecise(const std::shared_ptr<SImageData>& image, int factor, int threshold) {
    SAlphaSource source;
    m_Loaded = OpenSource(image, factor, kPreciseFunction, source);
    if (m_Loaded) {
        StartBuild(source.maskWidth, source.maskHeight);
        const int n = source.factor;
        const size_t stride = GetStride();
        for (int j = 0; j < source.maskHeight; ++j)
            for (int i = 0; i < source.maskWidth; ++i) {
                uint64_t sum = 0;
                for (int y = n * j; y < n * j + n; ++y)
                    for (int x = n * i; x < n * i + n; ++x) sum += source.Alpha(x, y);
                if (int64_t(sum / (uint64_t(n) * uint64_t(n))) >= threshold) SetBit(m_Bits, stride, i, j);
            }
    }
    BuildRowCounts();
    return m_Loaded;
}

bool CHitmapImage::ConvertToHitmapDilated(const std::shared_ptr<SImageData>& image, int factor, int threshold) {
    SAlphaSource source;
    m_Loaded = OpenSource(image, factor, kDilatedFunction, source);
    if (m_Loaded) {
        StartBuild(source.maskWidth, source.maskHeight);
        const int n = source.factor;
        const size_t stride = GetStride();
        for (int j = 0; j < source.maskHeight; ++j)
            for (int i = 0; i < source.maskWidth; ++i) {
                int largest = 0;
                for (int y = n * j; y < n * j + n; ++y)
                    for (int x = n * i; x < n * i + n; ++x) largest = std::max<int>(largest, source.Alpha(x, y));
                if (largest > threshold) SetBit(m_Bits, stride, i, j);
            }
        SGrid skeleton = UnpackMask(), closed = skeleton;
        SThinFront front;
        while (!ThinMask(skeleton, &front)) {
        }
        for (int step = 0; step < 4 / n; ++step) DilateMask(skeleton);
        const int growth = 10 / n;
        for (int step = 0; step < growth; ++step) DilateMask(closed);
        for (int step = 0; step < growth - 2; ++step) ErodeMask(closed);
        for (size_t i = 0; i < skeleton.cells.size(); ++i) skeleton.cells[i] |= closed.cells[i];
        PackMask(skeleton);
    }
    BuildRowCounts();
    return m_Loaded;
}

}  // namespace zk
