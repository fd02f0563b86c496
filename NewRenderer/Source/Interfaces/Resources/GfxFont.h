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

    float GetSize() const override { return m_size; }
    float GetGenerationSize() const override { return m_genSize; }
    int GetAscent() const override { return m_ascender - m_baselineOffset; }
    int GetDescent() const override { return m_baselineOffset + m_descender; }
    int GetBaselineOffset() const override { return m_baselineOffset; }
    int GetCharacterWidthOffset() const override { return m_characterWidthOffset; }
    int GetLineHeight() const override { return m_lineHeight; }
    int GetHeight() const override { return m_ascender - m_descender; }
    int GetMaxTop() const override { return m_maxTop - m_baselineOffset; }
    int GetMinBottom() const override { return m_minBottom + m_baselineOffset; }
    int GetMaxHeight() const override { return m_maxTop - m_minBottom; }
    bool HasShadow() const override { return m_hasShadow != 0; }
    vec2 GetShadowOffset() const override { return m_shadowOffset; }
    color GetShadowColor() const override { return m_shadowColor; }
    const std::string& GetName() const override { return m_name; }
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
    const std::shared_ptr<CGfxFontInstance>& GetInstance() const { return m_instance; }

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
    float DisplayScale() const { return m_genSize != 0.0f ? m_size / m_genSize : 1.0f; }

    std::shared_ptr<CGfxFontInstance> m_instance;
    std::shared_ptr<CGfxFontInstance> m_capture;
    float m_size = 12.0f;
    float m_outline = 0.0f;
    float m_genSize = 12.0f;
    int16_t m_ascender = 0;
    int16_t m_descender = 0;
    int16_t m_baselineOffset = 0;
    int16_t m_characterWidthOffset = 0;
    int16_t m_lineHeight = 0;
    int16_t m_maxTop = 0;
    int16_t m_minBottom = 0;
    uint8_t m_hasShadow = 0;
    vec2 m_shadowOffset;
    color m_shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string m_name;
};

}  // namespace zk
