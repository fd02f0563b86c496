// Classes: CClipWindow, CClipWindow2, CClipWindow3
#pragma once
// Clip windows show pictures only inside a region of the screen (sliding
// doors, drawers, scrolling strips, reveals). CClipWindow and CClipWindow2
// draw their own copies of referenced panels' textures, cropped to the
// window's rectangle by size and texture coordinates; the panels themselves
// are left alone. Only axis-aligned cropping works: a panel whose absolute
// rotation differs from the window's is not drawn at all. CClipWindow3 hands
// a clip polygon to every drawable of its own subtree instead.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class IGfxImage2D;

// The crop of one panel seen through a window: where the copy goes in the
// window (its top-left and size) and which part of the panel's texture it
// shows. Empty (a zero size) when nothing of the panel lies inside.
struct SClipWindowCrop {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    SUVRect uv;
    bool visible = false;
};

class CClipWindow : public CPanel {
    ZK_RTTI_CLASS(CClipWindow)

public:
    CClipWindow() noexcept = default;

    // Makes the holder's image when it is empty and copies the panel's look
    // into it; without a panel the image is hidden.
    virtual void BuildImage(std::shared_ptr<IGfxImage2D>& holder, const std::shared_ptr<CPanel>& panel);

    void Update(float timeStep) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void SetHeight(float height) override;
    void SetWidth(float width) override;

    void SetPanels(const std::shared_ptr<CPanel>& first, const std::shared_ptr<CPanel>& second);
    const std::shared_ptr<IGfxImage2D>& GetFirstImage() const { return m_FirstImage; }
    const std::shared_ptr<IGfxImage2D>& GetSecondImage() const { return m_SecondImage; }

    // The crop of a panel through a window (shared by the panel-based
    // windows and checked on its own by tests).
    static SClipWindowCrop ComputeCrop(CHierarchyObject2D& window, CHierarchyObject2D& panel);
    // One frame's clipping of the image to its panel; withColor adds the
    // colour copy and the zero-alpha hiding of CClipWindow2.
    static void ClipImage(CHierarchyObject2D& window, const std::shared_ptr<IGfxImage2D>& image,
                          const std::shared_ptr<CPanel>& panel, bool withColor);
    // BuildImage's copy of the panel's look, shared by both panel windows.
    static void BuildPanelImage(CPanel& window, std::shared_ptr<IGfxImage2D>& holder,
                                const std::shared_ptr<CPanel>& panel);

private:
    void ResizeImages();

    reference_ptr<CPanel> m_Panel1;  // "Panel 1"
    reference_ptr<CPanel> m_Panel2;  // "Panel 2"
    std::shared_ptr<IGfxImage2D> m_FirstImage;
    std::shared_ptr<IGfxImage2D> m_SecondImage;
};

class CClipWindow2 : public CPanel {
    ZK_RTTI_CLASS(CClipWindow2)

public:
    CClipWindow2() noexcept = default;

    virtual void BuildImage(std::shared_ptr<IGfxImage2D>& holder, const std::shared_ptr<CPanel>& panel);
    // Grows the image list to the "Panels" count and rebuilds every image;
    // images left over from removed entries are hidden.
    virtual void Rebuild();
    virtual void ClipPanel(const std::shared_ptr<IGfxImage2D>& image, const std::shared_ptr<CPanel>& panel);

    void Update(float timeStep) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void SetHeight(float height) override;
    void SetWidth(float width) override;

    std::vector<reference_ptr<CPanel>>& GetPanels() { return m_Panels; }
    const std::vector<std::shared_ptr<IGfxImage2D>>& GetImages() const { return m_Images; }

private:
    size_t PairedCount() const { return std::min(m_Panels.size(), m_Images.size()); }
    void ResizeImages();

    std::vector<reference_ptr<CPanel>> m_Panels;  // "Panels"
    std::vector<std::shared_ptr<IGfxImage2D>> m_Images;
};

class CClipWindow3 : public CWidget {
    ZK_RTTI_CLASS(CClipWindow3)

public:
    CClipWindow3() noexcept = default;

    void PreRender() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The corners "Point0".."Point3"; other indices give the first.
    vec2& Point(int index);
    int32_t GetClipLinesCount() const { return m_ClipLinesCount; }
    bool IsPreviewOn() const { return m_Preview; }

    // The window and its 2D descendants, depth first, the window first.
    std::vector<CHierarchyObject2D*> CollectClippedObjects();

private:
    vec2 m_Point0{0.0f, 0.0f};      // "Point0"
    vec2 m_Point1{100.0f, 0.0f};    // "Point1"
    vec2 m_Point2{100.0f, 100.0f};  // "Point2"
    vec2 m_Point3{0.0f, 100.0f};    // "Point3"
    int32_t m_ClipLinesCount = 4;   // "Clip Lines Count"
    bool m_Preview = false;         // switched by "Toggle Clipping"
};

}  // namespace zk
