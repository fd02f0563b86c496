#pragma once
// A font at one generation size: vertical metrics, one metric record per
// character, the characters' bitmap sources and the atlas pages they are
// placed on. Pages become textures in the font instance.

#include "NewRenderer/Source/Interfaces/GfxRendererTypes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IGfxImage;
class IStreamReader;
class IStreamWriter;
class CFontInfo;
struct SGlyphSource;

// A plain image in memory: glyph bitmaps and atlas pages.
class CTextureImageData {
public:
    CTextureImageData(int width, int height, int bytesPerPixel, bool allocateNow);

    // Zeroed pixels when none exist yet; reserves room for 32-bit pixels
    // first when asked, so that a later conversion does not reallocate.
    void Allocate(bool reserveFor32Bit);
    // 8-bit coverage becomes white with that alpha; 32-bit stays. False for
    // any other pixel size.
    bool ConvertTo32Bit();

    int bytesPerPixel = 0;
    int width = 0;
    int height = 0;
    int pitch = 0;
    std::vector<uint8_t> pixels;
};

// The glyph's bitmap is not persisted with the metric; it lives here.
enum EGlyphSourceFlags : uint32_t {
    kGlyphFixedPlace = 1,  // baked page or text icon: the packer leaves it
    kGlyphTextIcon = 2,
    kGlyphIconUntinted = 4,  // bit 0 of the icon's own flags
};

// Laid out exactly as the per-glyph record of baked font files.
struct SGlyphMetric {
    uint32_t codePoint = 0;
    int16_t width = 0;
    int16_t height = 0;
    int16_t top = 0;
    int16_t left = 0;
    int16_t advance = 0;
    // -1, -1: no valid place on a page yet.
    int16_t x = -1;
    int16_t y = -1;
    uint16_t page = 0;
    // Top-left, top-right, bottom-right, bottom-left (u, v) pairs.
    float uv[8] = {};
    SGlyphSource* source = nullptr;
};

struct SGlyphSource {
    SGlyphMetric* metric = nullptr;
    CFontInfo* owner = nullptr;
    std::shared_ptr<CTextureImageData> bitmap;
    uint32_t flags = 0;
};

class IFontTextureLayout {
public:
    virtual ~IFontTextureLayout() = default;
    virtual const std::string& GetName() const = 0;
    virtual int GetBytesPerPixel() const = 0;
    virtual int GetPitch() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual const std::vector<SGlyphMetric*>& GetGlyphs() const = 0;
    virtual bool IsBaked() const = 0;
    virtual bool SetName(const std::string& name) = 0;
    virtual void TakeImage(CTextureImageData& image) = 0;
};

// One atlas page.
class CFontTextureLayout final : public IFontTextureLayout {
public:
    CFontTextureLayout(int width, int height, int bytesPerPixel);

    const std::string& GetName() const override { return m_Name; }
    int GetBytesPerPixel() const override { return m_Image.bytesPerPixel; }
    int GetPitch() const override { return m_Image.pitch; }
    int GetWidth() const override { return m_Image.width; }
    int GetHeight() const override { return m_Image.height; }
    const std::vector<SGlyphMetric*>& GetGlyphs() const override { return m_Glyphs; }
    bool IsBaked() const override { return m_Baked; }
    // A baked page keeps its name (false).
    bool SetName(const std::string& name) override;
    // Moves the pixels out; the page keeps its size.
    void TakeImage(CTextureImageData& image) override;

    // Validates the glyph's place, computes its texture coordinates unless
    // they are kept, and lists it on this page.
    bool AddCharacterMetric(SGlyphMetric* glyph, bool keepCoordinates);
    // Lists a glyph whose place is already known to be valid.
    void ListGlyph(SGlyphMetric* glyph) { m_Glyphs.push_back(glyph); }
    void SetBaked(bool baked) { m_Baked = baked; }
    void ClearGlyphs() { m_Glyphs.clear(); }
    CTextureImageData& GetImage() { return m_Image; }

private:
    std::string m_Name;
    CTextureImageData m_Image;
    float m_InverseWidth = 0.0f;
    float m_InverseHeight = 0.0f;
    bool m_Baked = false;
    std::vector<SGlyphMetric*> m_Glyphs;
};

// The font key of a face at a generation size without outline, as the engine
// root makes it; baked files are named after it.
using FontKeyMaker = std::function<std::string(const std::string& source, float genSize)>;

// Finds the image resource an icon names (the renderer's images).
using FontIconImageLookup = std::function<std::shared_ptr<IGfxImage>(const std::string&)>;

class IFontInfo {
public:
    virtual ~IFontInfo() = default;
    virtual const std::string& GetName() const = 0;
    virtual int GetBytesPerPixel() const = 0;
    virtual float GetSize() const = 0;
    virtual float GetOutline() const = 0;
    virtual int GetAscender() const = 0;
    virtual int GetDescender() const = 0;
    virtual int GetLineHeight() const = 0;
    virtual int GetMaxTop() const = 0;
    virtual int GetMinBottom() const = 0;
    virtual const std::deque<SGlyphMetric>& GetGlyphs() const = 0;
    virtual const std::vector<std::shared_ptr<CFontTextureLayout>>& GetPages() const = 0;
    virtual const SGlyphMetric* FindGlyph(uint32_t codePoint) const = 0;
    virtual uint32_t GetGlyphFlags(const SGlyphMetric* glyph) const = 0;
    virtual bool Save(IStreamWriter* writer) const = 0;
    virtual bool Load(IStreamReader* reader) = 0;
    virtual bool RenderGlyphs(bool reserveFor32Bit) = 0;
    virtual void ReleasePagePixels() = 0;
    virtual bool AppendCharset(const std::vector<uint32_t>& charset, uint32_t* added) = 0;
    virtual bool SetTextIcons(const std::vector<SFontIconInfo>& icons, const FontIconImageLookup& images) = 0;
};

class CFontInfo final : public IFontInfo {
public:
    // Every font info is listed while it lives, so that new text icons
    // reach all of them.
    CFontInfo();
    ~CFontInfo() override;
    CFontInfo(const CFontInfo&) = delete;
    CFontInfo& operator=(const CFontInfo&) = delete;

    const std::string& GetName() const override { return m_Name; }
    int GetBytesPerPixel() const override { return m_BytesPerPixel; }
    float GetSize() const override { return m_Size; }
    float GetOutline() const override { return m_Outline; }
    float GetGamma() const { return m_Gamma; }
    float GetScale() const { return m_Scale; }
    bool IsMono() const { return m_Mono != 0; }
    bool IsFromFontFile() const { return m_FromFontFile != 0; }
    int GetAscender() const override { return m_Ascender; }
    int GetDescender() const override { return m_Descender; }
    int GetLineHeight() const override { return m_LineHeight; }
    int GetMaxTop() const override { return m_MaxTop; }
    int GetMinBottom() const override { return m_MinBottom; }
    const std::deque<SGlyphMetric>& GetGlyphs() const override { return m_Glyphs; }
    const std::vector<std::shared_ptr<CFontTextureLayout>>& GetPages() const override { return m_Pages; }
    // 160 (no-break space) is looked up as 32.
    const SGlyphMetric* FindGlyph(uint32_t codePoint) const override;
    uint32_t GetGlyphFlags(const SGlyphMetric* glyph) const override;
    // The baked font format (current version).
    bool Save(IStreamWriter* writer) const override;
    bool Load(IStreamReader* reader) override;
    // Fills the pixels of every generated page.
    bool RenderGlyphs(bool reserveFor32Bit) override;
    void ReleasePagePixels() override;
    // Adds the characters of the charset the font lacks (not rendered yet).
    bool AppendCharset(const std::vector<uint32_t>& charset, uint32_t* added) override;
    // Icons take code points of their own; a code point that had a baked
    // glyph gets it back when its icon goes.
    bool SetTextIcons(const std::vector<SFontIconInfo>& icons, const FontIconImageLookup& images) override;
    // SetTextIcons on every living font info, under the registry's lock.
    static void SetTextIconsOfAll(const std::vector<SFontIconInfo>& icons, const FontIconImageLookup& images);

    // Set by whoever knows the engine's font keys (the facade); an empty
    // maker leaves headerless fonts without their TrueType file's name.
    static void SetFontKeyMaker(FontKeyMaker maker);
    // Maps code points to glyphs and links glyphs and sources both ways; run
    // after every change of the glyph or source list.
    void RebuildLookup();

    // Writers used by the loaders and the packer.
    std::deque<SGlyphMetric>& Glyphs() { return m_Glyphs; }
    std::deque<SGlyphSource>& Sources() { return m_Sources; }
    std::vector<std::shared_ptr<CFontTextureLayout>>& Pages() { return m_Pages; }
    // Index of the page in this font's page list; appended when absent.
    uint16_t RegisterPage(const std::shared_ptr<CFontTextureLayout>& page);

    void SetName(const std::string& name) { m_Name = name; }
    void SetBytesPerPixel(int bytesPerPixel) { m_BytesPerPixel = bytesPerPixel; }
    void SetGeneration(float size, float outline, float scale, float gamma, bool mono) {
        m_Size = size, m_Outline = outline, m_Scale = scale, m_Gamma = gamma, m_Mono = mono ? 1 : 0;
    }
    void SetVerticalMetrics(int ascender, int descender, int lineHeight) {
        m_Ascender = int16_t(ascender), m_Descender = int16_t(descender), m_LineHeight = int16_t(lineHeight);
    }
    void SetFromFontFile(bool fromFile) { m_FromFontFile = fromFile ? 1 : 0; }
    void SetTopAndBottom(int maxTop, int minBottom) { m_MaxTop = int16_t(maxTop), m_MinBottom = int16_t(minBottom); }

private:
    bool LoadHeaderless(IStreamReader& reader, uint32_t glyphCount);
    // The TrueType file whose key names the baked file being read.
    static std::string FindHeaderlessSource(IStreamReader& reader, float size);
    void TrackTopAndBottom(const SGlyphMetric& glyph);
    // Steps of SetTextIcons.
    struct SIconChanges;
    void AddTextIcon(const SFontIconInfo& entry, const std::shared_ptr<IGfxImage>& image, SIconChanges& changes);
    void DropUnlistedIcons(const std::vector<uint32_t>& listed);
    void AssignIconPages(const SIconChanges& changes);
    // Every page lists again the glyphs placed on it.
    void RelistPageGlyphs();

    std::string m_Name;
    int32_t m_BytesPerPixel = 1;
    float m_Size = 0.0f;
    float m_Outline = 0.0f;
    float m_Gamma = 1.0f;
    float m_Scale = 1.0f;
    uint8_t m_FromFontFile = 0;
    uint8_t m_Mono = 0;
    int16_t m_Ascender = 0;
    int16_t m_Descender = 0;
    int16_t m_LineHeight = 0;
    int16_t m_MaxTop = 0;
    int16_t m_MinBottom = 1024;
    // Deques: appending keeps the addresses pages and sources point at.
    std::deque<SGlyphSource> m_Sources;
    std::deque<SGlyphMetric> m_Glyphs;
    std::map<uint32_t, SGlyphMetric*> m_Lookup;
    std::vector<std::shared_ptr<CFontTextureLayout>> m_Pages;
    std::vector<uint32_t> m_IconCodePoints;
    std::vector<SGlyphMetric> m_DisplacedGlyphs;
};

}  // namespace zk
