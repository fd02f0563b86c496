#pragma once
// CGfxFont: a font by name, as text drawables use it: display size, metrics
// in display pixels, shadow, measurement, glyphs and page textures. The
// glyph data lives in the font instance it shares with every font of the
// same key; capturing the font captures the instance (its textures).

#include "NewRenderer/Source/Interfaces/GfxRendererSetup.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"

#include <memory>
#include <string>

namespace zk {

class CGfxFontInstance;
class ITexture;
struct SGlyphMetric;

class CGfxFont : public CGfxResource, public IGfxFont {
public:
    CGfxFont(const std::string& name, const std::shared_ptr<CGfxFontInstance>& instance,
             const SGfxFontDescription& description);
    ~CGfxFont() override;

    void OnCapture() override;
    void OnRelease() override;
    // Device textures again, for a font somebody holds.
    void OnRefresh() override;
    // Reloads when the description changed since the font was made.
    virtual void Refresh();
    virtual void UpdateMetrics();

    float GetSize() const override { return m_Size; }
    float GetGenerationSize() const override { return m_GenSize; }
    int GetAscent() const override { return m_Ascender - m_BaselineOffset; }
    int GetDescent() const override { return m_BaselineOffset + m_Descender; }
    int GetBaselineOffset() const override { return m_BaselineOffset; }
    int GetCharacterWidthOffset() const override { return m_CharacterWidthOffset; }
    int GetLineHeight() const override { return m_LineHeight; }
    int GetHeight() const override { return m_Ascender - m_Descender; }
    int GetMaxTop() const override { return m_MaxTop - m_BaselineOffset; }
    int GetMinBottom() const override { return m_MinBottom + m_BaselineOffset; }
    int GetMaxHeight() const override { return m_MaxTop - m_MinBottom; }
    bool HasShadow() const override { return m_HasShadow != 0; }
    vec2 GetShadowOffset() const override { return m_ShadowOffset; }
    color GetShadowColor() const override { return m_ShadowColor; }
    const std::string& GetName() const override { return m_Name; }
    bool HasCharacters(const std::string& text) override;
    bool CollectMissingCharacters(const std::string& text, std::vector<uint32_t>& charset) override;
    bool CreateMissingCharacters(const std::vector<uint32_t>& charset) override;
    bool CanProvideCharacter(uint32_t codePoint) override;
    void GetCharacterPositions(const std::string& text, int count, float* positions, float* widths) override;
    void GetCharacterPositionsByByte(const std::string& text, int byteCount, float* positions, float* widths) override;
    float MeasureText(const std::string& text, float& top, float& bottom) override;
    float MeasureText(int count, const std::string& text, float& top, float& bottom) override;
    void Reload() override;

    // For the text drawable.
    const SGlyphMetric* FindGlyph(uint32_t codePoint) const;
    uint32_t GetGlyphFlags(const SGlyphMetric* glyph) const;
    int32_t GetVersion() const;
    int GetUnscaledAscender() const;
    std::shared_ptr<ITexture> GetTexture(int16_t index) const;
    int GetTextureCount() const;
    uint32_t GetPackedShadowColor(const color& tint) const;

    std::shared_ptr<CGfxFont> CaptureShared();
    const std::shared_ptr<CGfxFontInstance>& GetInstance() const { return m_Instance; }

private:
    // The metrics rules for a description over the current instance.
    struct SMetrics {
        float size, genSize, outline;
        int16_t ascender, descender, baselineOffset, characterWidthOffset, lineHeight, maxTop, minBottom;
        uint8_t hasShadow;
        vec2 shadowOffset;
        color shadowColor;
    };
    SMetrics ComputeMetrics(const SGfxFontDescription& description, bool lineHeightAboveZero) const;
    void ApplyMetrics(const SMetrics& metrics);
    // Display pixels per generation pixel.
    float DisplayScale() const { return m_GenSize != 0.0f ? m_Size / m_GenSize : 1.0f; }

    std::shared_ptr<CGfxFontInstance> m_Instance;
    std::shared_ptr<CGfxFontInstance> m_Capture;
    float m_Size = 12.0f;
    float m_Outline = 0.0f;
    float m_GenSize = 12.0f;
    int16_t m_Ascender = 0;
    int16_t m_Descender = 0;
    int16_t m_BaselineOffset = 0;
    int16_t m_CharacterWidthOffset = 0;
    int16_t m_LineHeight = 0;
    int16_t m_MaxTop = 0;
    int16_t m_MinBottom = 0;
    uint8_t m_HasShadow = 0;
    vec2 m_ShadowOffset;
    color m_ShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string m_Name;
};

}  // namespace zk
