#pragma once
// CFullScreenBlackOverlay: a black cover over the whole design screen, used
// to black out a scene. It is sized from the project's native resolution
// (not the window) and overlaps the screen by 10 units on every side. It
// keeps its own shown flag, which starts false and is not saved: a cover
// always starts hidden.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <memory>

namespace zk {

class IGfxImage2D;

class CFullScreenBlackOverlay : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CFullScreenBlackOverlay)

public:
    // How far the cover reaches past the design screen on each side.
    static constexpr float kCoverMargin = 10.0f;

    CFullScreenBlackOverlay() = default;

    // Makes the image when there is none, places the cover at (-10, -10)
    // and, inside a project, sizes it to the native resolution plus the
    // margins with the black texture.
    void BuildCover();

    void OnCreate(bool loading) override;
    void OnLoad() override;
    bool IsVisible() override;
    void Show() override;
    void SetVisible(bool visible) override;
    // The shown flag, as IsVisible answers it.
    virtual bool IsShown();

    const std::shared_ptr<IGfxImage2D>& GetImage() const { return m_Image; }

private:
    std::shared_ptr<IGfxImage2D> m_Image;
    bool m_Shown = false;
};

}  // namespace zk
