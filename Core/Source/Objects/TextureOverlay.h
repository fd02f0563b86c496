#pragma once
// CTextureOverlay: a 2D object that shows one image stretched to its own
// size, with a chosen blend mode and the part of the texture given by the
// "Coords" rectangle (0 to 1 covers the texture once).

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IGfxImage2D;

class CTextureOverlay : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CTextureOverlay)

public:
    // What each call of FadeTest adds to the phase shared by all overlays.
    static constexpr float kFadeTestStep = 0.05f;

    CTextureOverlay() = default;
    ~CTextureOverlay() override;

    // Size, texture, visibility, blend mode, rectangle and colour, in this
    // order, from the fields.
    void RefreshImage();
    // Bound method "FadeTest": a developer check of the colour path; every
    // call moves a phase shared by the process on and sets "Color" to
    // |sin(phase)| in all four components.
    void FadeTest();

    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void UpdateGfxColor() override;

    const std::shared_ptr<IGfxImage2D>& GetImage() const { return m_Image; }
    const std::string& GetTextureName() const { return m_TextureName; }
    uint32_t GetAlphaBlendMode() const { return m_AlphaBlendMode; }
    // Left, top, right, bottom.
    const float* GetCoords() const { return &m_CoordsLeft; }

private:
    void ApplyCoords();

    std::string m_TextureName;      // "Texture Name"
    std::string m_ColorTexture;     // "Color texture": kept for old files, never applied
    uint32_t m_AlphaBlendMode = 0;  // "Alpha Blend Mode"
    // The texture-coordinate rectangle, one after the other in this order so
    // that it is handed to the image in one call.
    float m_CoordsLeft = 0.0f;    // "Coords (Left)"
    float m_CoordsTop = 0.0f;     // "Coords (Top)"
    float m_CoordsRight = 1.0f;   // "Coords (Right)"
    float m_CoordsBottom = 1.0f;  // "Coords (Bottom)"
    std::shared_ptr<IGfxImage2D> m_Image;
};

}  // namespace zk
