#pragma once
// Turns TrueType files and character sets into font data, adds characters at
// run time, composes atlas pages from pre-rendered glyphs and runs the glyph
// atlas packer. Problems go to the log and to an optional error report that
// tools attach.

#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IStreamWriter;
class ITTFFont;
class ITTFFontLibrary;

struct SAtlasSettings {
    int32_t minimumSide = 64;
    int32_t maximumSide = 2048;
    uint8_t square = 0;
    // Power-of-two sides; otherwise multiples of 32.
    uint8_t powerOfTwo = 0;
};

struct STTFLoadRequest {
    std::string source;
    float size = 0.0f;
    float outline = 0.0f;
    float scale = 1.0f;
    float gamma = 1.0f;
    // Loaded in this order.
    std::vector<uint32_t> charset;
    uint8_t renderNow = 0;
    uint8_t mono = 0;
};

struct SPageTarget {
    uint8_t* begin = nullptr;
    uint8_t* end = nullptr;
    size_t size = 0;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int bytesPerPixel = 0;
};

class ITTFFontInterface {
public:
    virtual ~ITTFFontInterface() = default;
    virtual void SetErrorReport(const std::shared_ptr<IStreamWriter>& report) = 0;
    virtual std::shared_ptr<ITTFFontLibrary> CreateLibrary() = 0;
    virtual std::shared_ptr<CFontInfo> Load(const STTFLoadRequest& request) = 0;
    virtual bool GenerateAtlases(CFontInfo* font, const SAtlasSettings& settings) = 0;
    virtual bool GenerateAtlases(const std::vector<CFontInfo*>& fonts, const SAtlasSettings& settings) = 0;
    virtual bool RenderPage(std::vector<uint8_t>& pixels, const CFontTextureLayout& page) = 0;
    virtual bool AppendCharset(CFontInfo& font, const std::vector<uint32_t>& charset, bool renderNow,
                               uint32_t* added) = 0;
};

class CTTFFontInterface final : public ITTFFontInterface {
public:
    // The process-wide instance, made on first use.
    static CTTFFontInterface& GetInstance();

    // Kept weakly; attach before fonts load (the reference has no lock).
    void SetErrorReport(const std::shared_ptr<IStreamWriter>& report) override;
    std::shared_ptr<ITTFFontLibrary> CreateLibrary() override;
    std::shared_ptr<CFontInfo> Load(const STTFLoadRequest& request) override;
    std::shared_ptr<CFontInfo> Load(const STTFLoadRequest& request, std::shared_ptr<ITTFFontLibrary> library);
    bool GenerateAtlases(CFontInfo* font, const SAtlasSettings& settings) override;
    bool GenerateAtlases(const std::vector<CFontInfo*>& fonts, const SAtlasSettings& settings) override;
    bool RenderPage(std::vector<uint8_t>& pixels, const CFontTextureLayout& page) override;
    bool AppendCharset(CFontInfo& font, const std::vector<uint32_t>& charset, bool renderNow, uint32_t* added) override;

    static bool LoadImageToExData(SGlyphMetric& glyph, ITTFFont& font, SGlyphSource& source);
    static bool RenderLoadedChar(const SPageTarget& target, const SGlyphMetric& glyph);
    static void PrintLoadCharError(int error, uint32_t codePoint, const std::string& fileName,
                                   std::vector<uint32_t>& missing);
    static bool LogMissingText(std::vector<uint32_t> missing, const std::string& fileName);
    static void GetGlyphMetrics(SGlyphMetric& glyph, const ITTFFont& font, int& maxTop, int& minBottom);

    // Writes one line to the error report, when one is attached, with the
    // report's line end; the inserted text is escaped for the report's markup.
    static void Report(const std::string& line);

private:
    CTTFFontInterface() = default;
    std::weak_ptr<IStreamWriter> m_Report;
};

// The report's markup characters of a text from data, escaped.
std::string EscapeReportText(const std::string& text);

}  // namespace zk
