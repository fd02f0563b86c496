#pragma once
// CFrame: a widget that draws a resizable border of nine images: four edge
// images and four corner images around a background image, laid out from
// the widget's width and height so that dialogs and panels of any size get
// the same border. Decorators listed under "Frame Decorators"
// (CFrameDecorator, FrameDecorator.h) pin ornaments to its corners; the frame
// places them again whenever its size or geometry changes.
//
// Files: Frame.cpp (class definition, life cycle, change handling),
// FrameLayout.cpp (the images and their layout, the decorators).

#include "Core/Source/Widgets/Widget.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace zk {

class IGfxImage2D;

class CFrame : public CWidget {
    ZK_RTTI_CLASS(CFrame)

public:
    // The eight parts of the border, in the order of their texture fields.
    enum EPart : size_t {
        kTopEdge = 0,
        kBottomEdge,
        kLeftEdge,
        kRightEdge,
        kTopLeftCorner,
        kTopRightCorner,
        kBottomLeftCorner,
        kBottomRightCorner,
        kPartCount
    };
    // The edges start this far inside the corner before them and reach as
    // far into the corner after them, so no seam shows between the images.
    static constexpr float kEdgeOverlap = 2.0f;

    CFrame() noexcept = default;
    ~CFrame() override;

    // --- Operation added by the class ---
    // Sets the object's own "No Input" to true when its class is exactly
    // "CFrame": a plain frame is decoration; derived classes keep their input.
    virtual void ApplyCreationDefaults();

    // Creates, refreshes or (for an empty texture name) removes the image
    // of one part, or of all eight, and the background image.
    void UpdatePartImage(size_t part);
    void UpdatePartImages();
    void UpdateBackgroundImage();
    // Places and sizes every image from the frame's size, then the
    // decorators.
    void LayoutFrame();
    // Places the target of every decorator listed under "Frame Decorators".
    void ApplyDecorators();

    // The texture names and images, for the editor's inspection and checks.
    const std::string& GetPartTexture(size_t part) const;
    const std::string& GetBackgroundTexture() const { return m_BackgroundTexture; }
    const vec2& GetMargin() const { return m_Margin; }
    const std::shared_ptr<IGfxImage2D>& GetPartImage(size_t part) const;
    const std::shared_ptr<IGfxImage2D>& GetBackgroundImage() const { return m_BackgroundImage; }
    // The part's name as the editor shows it ("Top Edge" ... "Bottom Right
    // Corner"); empty outside 0..7.
    static const char* GetPartName(size_t part);
    // The registered fields (empty before registration).
    static std::shared_ptr<CClassField> GetPartTextureField(size_t part);
    static std::shared_ptr<CClassField> GetFrameDecoratorsField();

    // --- Inherited operations ---
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void UpdateGfxGeometry() override;

private:
    // The part's texture size, (0, 0) without an image.
    vec2 PartTextureSize(size_t part);
    // Keeps the drawables in draw order: the background first, then the
    // parts in part order, so the border always draws over the background.
    void SortImages();

    std::string m_BackgroundTexture;                                    // "Background Texture"
    std::array<std::string, kPartCount> m_PartTextures;                 // "<part name> Texture"
    vec2 m_Margin{};                                                    // "Margin"
    std::shared_ptr<IGfxImage2D> m_BackgroundImage;                     // while "Background Texture" is set
    std::array<std::shared_ptr<IGfxImage2D>, kPartCount> m_PartImages;  // one per part with a texture
};

}  // namespace zk
