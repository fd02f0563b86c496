#pragma once
// CLabelWithBackground: a label that draws a stretched image behind its
// text, one for the whole text (one line high, at the first line) or one per
// line, enlarged by "Background offset" on every side and drawn with the
// label's alpha times "Background alpha multiplier". The backgrounds follow
// every placement of the lines.

#include "Core/Source/Widgets/Label.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IGfxImage2D;

class CLabelWithBackground : public CLabel {
    ZK_RTTI_CLASS(CLabelWithBackground)

public:
    static constexpr uint32_t kAdjustBackgroundToTextSizeBit = 0x100000;
    static constexpr uint32_t kBackgroundPerTextLineBit = 0x200000;
    // The blend mode of the background images.
    static constexpr int kBackgroundAlphaMode = 1;

    CLabelWithBackground() noexcept { m_BoolFields |= kAdjustBackgroundToTextSizeBit; }

    // A differing name is stored and its change reported, which rebuilds
    // the backgrounds.
    void SetBackgroundTexture(const std::string& name);
    // Brings the backgrounds in step with the fields and the placed lines.
    void UpdateBackground();
    // Adds or removes backgrounds until there are count, then gives each
    // the colour, texture and visibility; false when an image could not be
    // made (those made so far stay).
    bool CreateBackgrounds(unsigned count);

    void Uninitialize() override;
    void UpdateGfxColor() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnLinesPositioned() override;

    const std::string& GetBackgroundTexture() const { return m_BackgroundTexture; }
    const vec2& GetBackgroundOffset() const { return m_BackgroundOffset; }
    float GetBackgroundAlphaMultiplier() const { return m_BackgroundAlphaMultiplier; }
    const std::vector<std::shared_ptr<IGfxImage2D>>& GetBackgrounds() const { return m_Backgrounds; }

    static std::shared_ptr<CClassField> GetBackgroundTextureField();

protected:
    std::string m_BackgroundTexture;                          // "Background Texture"
    vec2 m_BackgroundOffset{30.0f, 10.0f};                    // "Background offset"
    float m_BackgroundAlphaMultiplier = 0.6f;                 // "Background alpha multiplier"
    std::vector<std::shared_ptr<IGfxImage2D>> m_Backgrounds;  // in line order

private:
    // The label's absolute colour with the alpha multiplied.
    color BackgroundColor();
    // Moves the newest drawable to the front, so that it draws under the lines.
    void MoveLastGfxToFront();
    // Size and place background index at the line's offsets.
    void PlaceBackground(unsigned index, unsigned line, float width, float height);
    float WidestLineWidth() const;
};

}  // namespace zk
