#include "ZarnelKernel/Source/Utilities/Image/BpgPicture.h"

#include "ZarnelKernel/Source/Utilities/Image/BpgParameterSets.h"

#include <libde265/de265.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ZK_NS {
namespace Internal {
namespace {

struct NalUnit {
    const uint8_t* data;
    size_t size;
};

// Splits Annex B data into NAL units. The first unit of a BPG file carries no
// start code; one is accepted all the same.
std::vector<NalUnit> SplitNalUnits(const uint8_t* data, size_t size) {
    std::vector<NalUnit> units;
    auto startCodeAt = [&](size_t i) { return i + 3 <= size && data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1; };
    size_t begin = 0;
    while (begin < size && data[begin] == 0 && !startCodeAt(begin)) ++begin;
    if (startCodeAt(begin)) begin += 3;
    while (begin < size) {
        size_t next = begin;
        while (next < size && !startCodeAt(next)) ++next;
        size_t end = next;
        while (end > begin && data[end - 1] == 0) --end;  // zero bytes before a start code
        if (end > begin) units.push_back({data + begin, end - begin});
        begin = next + 3;
    }
    return units;
}

int NalType(const NalUnit& nal) { return (nal.data[0] >> 1) & 0x3F; }
int NalLayer(const NalUnit& nal) { return ((nal.data[0] & 1) << 5) | (nal.data[1] >> 3); }
bool IsSlice(int type) { return type < 32; }

// The NAL units of one coded plane set, up to the end of its first picture
// (later ones are animation frames).
struct LayerUnits {
    std::vector<std::vector<uint8_t>> units;
    bool pictureStarted = false;
    bool pictureDone = false;
    bool hasSlice = false;

    void Add(const NalUnit& nal) {
        if (pictureDone) return;
        int type = NalType(nal);
        if (IsSlice(type)) {
            if (nal.size < 3) return;
            bool firstSliceOfPicture = (nal.data[2] & 0x80) != 0;
            if (firstSliceOfPicture && pictureStarted) {
                pictureDone = true;
                return;
            }
            pictureStarted = true;
            hasSlice = true;
        }
        std::vector<uint8_t> copy(nal.data, nal.data + nal.size);
        // The alpha plane set is coded as layer 1; the decoder takes only the
        // base layer, so every set is handed over as layer 0.
        copy[0] &= 0xFE;
        copy[1] &= 0x07;
        units.push_back(std::move(copy));
    }
};

class De265Decoder {
public:
    De265Decoder() : m_Context(de265_new_decoder()) {}
    ~De265Decoder() {
        if (m_Context) de265_free_decoder(m_Context);
    }
    De265Decoder(const De265Decoder&) = delete;
    De265Decoder& operator=(const De265Decoder&) = delete;

    // Decodes one picture and copies its planes (cropped to width x height
    // for the luma plane, the chroma planes to their share of it).
    bool DecodePicture(const std::vector<std::vector<uint8_t>>& units, int chromaFormat, int bitDepth, int width,
                       int height, BpgPicture::Plane* planes, int planeCount) {
        if (!m_Context) return false;
        // A picture with decoding errors is dropped rather than shown damaged.
        de265_set_parameter_bool(m_Context, DE265_DECODER_PARAM_SUPPRESS_FAULTY_PICTURES, 1);
        for (const auto& unit : units) {
            if (!de265_isOK(de265_push_NAL(m_Context, unit.data(), static_cast<int>(unit.size()), 0, nullptr)))
                return false;
        }
        if (!de265_isOK(de265_flush_data(m_Context))) return false;
        const de265_image* image = nullptr;
        int more = 1;
        while (more && !image) {
            more = 0;
            de265_error error = de265_decode(m_Context, &more);
            if (error != DE265_OK && error != DE265_ERROR_WAITING_FOR_INPUT_DATA) return false;
            image = de265_get_next_picture(m_Context);
        }
        if (!image) return false;
        if (static_cast<int>(de265_get_chroma_format(image)) != chromaFormat) return false;
        int shiftX = (chromaFormat == 1 || chromaFormat == 2) ? 1 : 0;
        int shiftY = chromaFormat == 1 ? 1 : 0;
        for (int c = 0; c < planeCount; ++c) {
            int wanted = c == 0 ? width : (width + (1 << shiftX) - 1) >> shiftX;
            int wantedHeight = c == 0 ? height : (height + (1 << shiftY) - 1) >> shiftY;
            if (!CopyPlane(image, c, bitDepth, wanted, wantedHeight, planes[c])) return false;
        }
        return true;
    }

private:
    static bool CopyPlane(const de265_image* image, int channel, int bitDepth, int width, int height,
                          BpgPicture::Plane& plane) {
        int stride = 0;
        const uint8_t* data = de265_get_image_plane(image, channel, &stride);
        if (!data || de265_get_image_width(image, channel) < width || de265_get_image_height(image, channel) < height ||
            de265_get_bits_per_pixel(image, channel) != bitDepth)
            return false;
        plane.width = width;
        plane.height = height;
        plane.samples.resize(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = data + static_cast<size_t>(y) * stride;
            uint16_t* out = plane.samples.data() + static_cast<size_t>(y) * width;
            if (bitDepth <= 8) {
                for (int x = 0; x < width; ++x) out[x] = row[x];
            } else {
                std::memcpy(out, row, static_cast<size_t>(width) * 2);
            }
        }
        return true;
    }

    de265_decoder_context* m_Context;
};

uint8_t ClampToByte(double value) {
    if (value <= 0.0) return 0;
    if (value >= 255.0) return 255;
    return static_cast<uint8_t>(value + 0.5);
}

// Luma / chroma coefficients (Kr, Kb) of the YCbCr matrices.
void MatrixOf(int colorSpace, double& kr, double& kb) {
    switch (colorSpace) {
        case BpgColorYCbCrBt709:
            kr = 0.2126;
            kb = 0.0722;
            break;
        case BpgColorYCbCrBt2020:
            kr = 0.2627;
            kb = 0.0593;
            break;
        default:
            kr = 0.299;
            kb = 0.114;
            break;
    }
}

}  // namespace

bool BpgPicture::Decode(const uint8_t* data, size_t size) {
    if (!ReadBpgFile(data, size, m_File)) return false;
    const BpgHeaderStart& start = m_File.start;
    if (start.IsCmyk()) return false;
    if (start.width > 0x7FFFFFFFu || start.height > 0x7FFFFFFFu) return false;

    LayerUnits color, alpha;
    for (const NalUnit& nal : SplitNalUnits(m_File.pictureData, m_File.pictureDataSize)) {
        if (nal.size < 2) continue;
        int layer = NalLayer(nal);
        if (layer == 0)
            color.Add(nal);
        else if (layer == 1 && start.HasAlphaPlane())
            alpha.Add(nal);
    }
    if (!color.hasSlice || (start.HasAlphaPlane() && !alpha.hasSlice)) return false;

    int chromaFormat = BpgChromaFormat(start.pixelFormat);
    m_ShiftX = (chromaFormat == 1 || chromaFormat == 2) ? 1 : 0;
    m_ShiftY = chromaFormat == 1 ? 1 : 0;
    int width = Width(), height = Height();

    auto decodeSet = [&](const BpgHevcHeader& header, int format, LayerUnits& set, Plane* planes, int count) {
        std::vector<std::vector<uint8_t>> units;
        units.push_back(BuildBpgVideoParameterSet(format, start.bitDepth));
        units.push_back(BuildBpgSequenceParameterSet(header, format, start.bitDepth, start.width, start.height));
        for (auto& unit : set.units) units.push_back(std::move(unit));
        De265Decoder decoder;
        return decoder.DecodePicture(units, format, start.bitDepth, width, height, planes, count);
    };
    if (!decodeSet(m_File.colorHeader, chromaFormat, color, m_Planes, chromaFormat == 0 ? 1 : 3)) return false;
    if (start.HasAlphaPlane() && !decodeSet(m_File.alphaHeader, 0, alpha, &m_Alpha, 1)) return false;
    return true;
}

void BpgPicture::GetRow(int y, int components, uint8_t* row) const {
    const BpgHeaderStart& start = m_File.start;
    const double scale = double(1 << (start.bitDepth - 8));  // samples per 8-bit step
    const double half = 128.0 * scale;
    // Limited range: luma 16..235 and chroma 16..240 (times the scale).
    const double lumaGain = start.limitedRange ? 255.0 / 219.0 : 1.0;
    const double lumaOffset = start.limitedRange ? 16.0 * scale : 0.0;
    const double chromaGain = start.limitedRange ? 255.0 / 224.0 : 1.0;
    const bool gray = start.pixelFormat == BpgPixelGray;
    double kr = 0, kb = 0;
    MatrixOf(start.colorSpace, kr, kb);
    const double kg = 1.0 - kr - kb;
    const int cy = y >> m_ShiftY;

    for (int x = 0; x < Width(); ++x) {
        double luma = (m_Planes[0].At(x, y) - lumaOffset) * lumaGain;
        double r = luma, g = luma, b = luma;
        if (!gray) {
            int cx = x >> m_ShiftX;
            double c1 = m_Planes[1].At(cx, cy);
            double c2 = m_Planes[2].At(cx, cy);
            switch (start.colorSpace) {
                case BpgColorRgb:
                    g = luma;
                    b = (c1 - lumaOffset) * lumaGain;
                    r = (c2 - lumaOffset) * lumaGain;
                    break;
                case BpgColorYCgCo: {
                    double cg = (c1 - half) * chromaGain;
                    double co = (c2 - half) * chromaGain;
                    double t = luma - cg;
                    g = luma + cg;
                    b = t - co;
                    r = t + co;
                    break;
                }
                default: {
                    double cb = (c1 - half) * chromaGain;
                    double cr = (c2 - half) * chromaGain;
                    r = luma + 2.0 * (1.0 - kr) * cr;
                    b = luma + 2.0 * (1.0 - kb) * cb;
                    g = luma - (2.0 * kb * (1.0 - kb) / kg) * cb - (2.0 * kr * (1.0 - kr) / kg) * cr;
                    break;
                }
            }
        }
        uint8_t* pixel = row + static_cast<size_t>(x) * components;
        pixel[0] = ClampToByte(r / scale);
        pixel[1] = ClampToByte(g / scale);
        pixel[2] = ClampToByte(b / scale);
        if (components == 4) {
            if (!HasAlpha()) {
                pixel[3] = 255;
                continue;
            }
            uint8_t a = ClampToByte(m_Alpha.At(x, y) / scale);
            pixel[3] = a;
            if (start.alpha2) {  // premultiplied: restore the colour
                for (int i = 0; i < 3; ++i)
                    pixel[i] = a ? static_cast<uint8_t>(std::min(255, (pixel[i] * 255 + a / 2) / a)) : 0;
            }
        }
    }
}

}  // namespace Internal
}  // namespace ZK_NS
