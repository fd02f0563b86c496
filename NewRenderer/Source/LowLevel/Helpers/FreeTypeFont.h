#pragma once
// TrueType and OpenType fonts through FreeType: a library that opens font
// files by name from the engine's files, and a font set up for one pixel
// size that loads one character at a time and renders it as 8-bit coverage
// or, with an outline, as 32-bit colour.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_GlyphSlotRec_;

namespace zk {

class ITTFFont {
public:
    virtual ~ITTFFont() = default;
    virtual bool Setup(float size, float outline, bool render, bool mono, float gamma) = 0;
    virtual int GetAscender() const = 0;
    virtual int GetDescender() const = 0;
    virtual int GetLineHeight() const = 0;
    virtual int GetBytesPerPixel() const = 0;
    virtual int16_t GetAdvance() const = 0;
    virtual int16_t GetLeft() const = 0;
    virtual int16_t GetTop() const = 0;
    virtual int16_t GetGlyphHeight() const = 0;
    virtual int16_t GetGlyphWidth() const = 0;
    virtual std::string GetFileName() const = 0;
    // 0 loaded, 1 missing, 2 load error (a glyph past the glyph limit
    // included); a substitute's code point is written back.
    virtual int LoadChar(uint32_t& codePoint) = 0;
    virtual bool HasChar(uint32_t codePoint) const = 0;
    virtual bool RenderGlyph(uint8_t* destination, size_t destinationSize, int pitch, uint32_t textColor,
                             uint32_t outlineColor) = 0;
};

class ITTFFontLibrary {
public:
    virtual ~ITTFFontLibrary() = default;
    virtual std::shared_ptr<ITTFFont> Open(const std::string& fileName) = 0;
};

class CFreeTypeFontLibrary final : public ITTFFontLibrary, public std::enable_shared_from_this<CFreeTypeFontLibrary> {
public:
    // Empty when FreeType cannot be initialised.
    static std::shared_ptr<CFreeTypeFontLibrary> Create();
    ~CFreeTypeFontLibrary() override;

    // Opens the named file through the renderer's file access.
    std::shared_ptr<ITTFFont> Open(const std::string& fileName) override;
    FT_LibraryRec_* GetHandle() const { return m_Library; }

private:
    CFreeTypeFontLibrary() = default;
    FT_LibraryRec_* m_Library = nullptr;
};

// Characters a face lacks that a plainer one stands in for (typographic
// quotes, dashes, special spaces); 0 when there is none in the table.
uint32_t FindReplacementCharacter(uint32_t codePoint, const FT_FaceRec_* face);

class CFreeTypeStroker;
struct SFontFileStream;

class CFreeTypeFont final : public ITTFFont {
public:
    CFreeTypeFont(std::shared_ptr<CFreeTypeFontLibrary> library, std::shared_ptr<SFontFileStream> file);
    ~CFreeTypeFont() override;
    CFreeTypeFont(const CFreeTypeFont&) = delete;
    CFreeTypeFont& operator=(const CFreeTypeFont&) = delete;

    // Opens face 0 from the file and selects its Unicode map.
    bool OpenFace();

    bool Setup(float size, float outline, bool render, bool mono, float gamma) override;
    int GetAscender() const override;
    int GetDescender() const override;
    int GetLineHeight() const override;
    int GetBytesPerPixel() const override { return m_Outline > 0.0f ? 4 : 1; }
    int16_t GetAdvance() const override;
    int16_t GetLeft() const override;
    int16_t GetTop() const override;
    int16_t GetGlyphHeight() const override;
    int16_t GetGlyphWidth() const override;
    std::string GetFileName() const override;
    int LoadChar(uint32_t& codePoint) override;
    bool HasChar(uint32_t codePoint) const override;
    bool RenderGlyph(uint8_t* destination, size_t destinationSize, int pitch, uint32_t textColor,
                     uint32_t outlineColor) override;

    float GetOutline() const { return m_Outline; }
    bool HasInnerStroker() const { return m_InnerStroker != nullptr; }
    bool HasOuterStroker() const { return m_OuterStroker != nullptr; }
    float GetOuterStrokerRadius() const { return m_OuterRadius; }
    const std::array<uint8_t, 256>& GetGammaTable() const { return m_Gamma; }
    // Monochrome when asked for or below 8 pixels.
    bool RendersMonochrome() const { return m_Mono || m_Size < 8.0f; }

private:
    int OutlinePixels() const;
    // False (logged) for a loaded glyph whose bitmap would be larger than
    // the glyph limit or whose placement leaves 16 bits.
    bool GlyphWithinLimits(const FT_GlyphSlotRec_& glyph, uint32_t codePoint) const;
    bool DrawLayer(uint8_t* destination, int cellWidth, int cellHeight, int pitch, bool centre, int mode,
                   CFreeTypeStroker* stroker, uint32_t color);

    FT_FaceRec_* m_Face = nullptr;
    float m_Size = 0.0f;
    float m_Outline = 0.0f;
    bool m_Render = false;
    bool m_Mono = false;
    FT_GlyphSlotRec_* m_LoadedGlyph = nullptr;
    std::shared_ptr<SFontFileStream> m_File;
    std::shared_ptr<CFreeTypeFontLibrary> m_Library;
    std::shared_ptr<CFreeTypeStroker> m_InnerStroker;
    std::shared_ptr<CFreeTypeStroker> m_OuterStroker;
    float m_OuterRadius = 0.0f;
    std::array<uint8_t, 256> m_Gamma{};
};

}  // namespace zk
