#pragma once
// A one-bit mask for pixel-accurate hit tests and for picking positions
// inside a shape: read from and written to a one-bit BMP file, or built from
// the alpha of an A, R, G, B picture. Rows run top down, each padded to whole
// 32-pixel words, the leftmost pixel in a byte's top bit. Built once, in the
// constructor, and not changed afterwards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IStreamReader;
class IStreamWriter;
class SImageData;
class SImageHeader;
struct SHitMaskHeader;

class CHitmapImage {
public:
    // Kind 0: the dilated build (threshold 50); kind 1: the precise build
    // (threshold 128); another kind leaves the mask empty.
    CHitmapImage(const std::shared_ptr<SImageData>& image, int factor, int kind);
    // Loads the file; a refusal's text goes to error when given.
    CHitmapImage(const std::shared_ptr<IStreamReader>& reader, std::string* error);
    virtual ~CHitmapImage();

    bool LoadHitmap(const std::shared_ptr<IStreamReader>& reader, std::string* error);
    // The file, stored top down with a black-and-white palette; false (and
    // nothing written) for a mask that is not loaded or a short write.
    bool SaveHitmap(const std::shared_ptr<IStreamWriter>& writer) const;
    // A pixel for each factor x factor block: set when the block's largest
    // alpha is above the threshold, then thinned and grown (see the .cpp).
    bool ConvertToHitmapDilated(const std::shared_ptr<SImageData>& image, int factor, int threshold);
    // Set when the block's mean alpha is at least the threshold.
    bool ConvertToHitmapPrecise(const std::shared_ptr<SImageData>& image, int factor, int threshold);

    bool IsLoaded() const { return m_Loaded; }
    const std::shared_ptr<SImageHeader>& GetHeader() const { return m_Header; }
    int GetWidth() const;
    int GetHeight() const;
    // Bytes per row: four for every 32 pixels or part of them.
    size_t GetStride() const;
    const std::vector<uint8_t>& GetBits() const { return m_Bits; }
    // Set pixels in each row and every row above it; 32 bits wide, so a
    // count never wraps (16,384 x 16,384 pixels at most).
    const std::vector<uint32_t>& GetRowCounts() const { return m_RowCounts; }

    // A cell grid of the mask with a border of kGridBorder clear cells.
    struct SGrid {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> cells;  // 0 or 1, row by row

        uint8_t& At(int x, int y) { return cells[size_t(y) * size_t(width) + size_t(x)]; }
        uint8_t At(int x, int y) const { return cells[size_t(y) * size_t(width) + size_t(x)]; }
    };
    static constexpr int kGridBorder = 11;

    // The sixteen thinning patterns as nine-bit neighbourhood codes (bit i is
    // cell i of the 3 x 3 neighbourhood, row by row from the top left).
    struct SThinPatterns {
        uint16_t codes[16] = {};
        SThinPatterns();
    };

    // The steps of the builds, public so that they can be checked one by one.
    void BuildRowCounts();
    SGrid UnpackMask() const;
    void PackMask(const SGrid& grid);
    // The cells the next thinning pass must look at: a cell whose 3 x 3
    // neighbourhood did not change since it was last looked at answers as it
    // did then, so after the first pass only the neighbours of cleared cells
    // can be cleared. Passes with a front clear exactly what full passes do.
    struct SThinFront {
        std::vector<uint32_t> cells;
        std::vector<uint32_t> stamps;  // per cell: the pass that listed it
        uint32_t pass = 0;
    };
    // One thinning pass; true when it cleared nothing. With a front, only its
    // cells are looked at (all set cells on the first pass) and it is filled
    // for the next pass.
    static bool ThinMask(SGrid& grid, SThinFront* front = nullptr);
    // rotate false: whether the neighbourhood code equals a pattern; rotate
    // true: turns every pattern a quarter (and answers false).
    static bool MatchThinPattern(SThinPatterns& patterns, uint16_t code, bool rotate);
    // One step with the 5 x 5 square less its centre and corners: a clear
    // cell next to a set one is set (a set cell next to a clear one is
    // cleared). The outermost two rows and columns never change.
    static void DilateMask(SGrid& grid);
    static void ErodeMask(SGrid& grid);

private:
    static void ListNextFront(const SGrid& grid, const std::vector<uint32_t>& cleared, SThinFront& front);
    // A new header and a cleared bit array for a width x height build.
    void StartBuild(int width, int height);
    bool ReadFile(IStreamReader& reader, std::string* error);
    bool ReadRows(IStreamReader& reader, const SHitMaskHeader& header, bool sized);
    // Inverts for a palette whose first entry is the brighter and clears the
    // bits past each row's last pixel.
    void ApplyRowMask(const SHitMaskHeader& header);

    std::shared_ptr<SImageHeader> m_Header;
    std::vector<uint8_t> m_Bits;
    bool m_Loaded = false;
    std::vector<uint32_t> m_RowCounts;
};

}  // namespace zk
