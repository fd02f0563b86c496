#pragma once
// Render to texture for the whole picture: while enabled, passes aimed at
// the output window (the main window unless another is named) draw into a
// texture of a fixed size, which the main window then shows letterboxed or
// fitted. A visible overlay image is drawn over that picture at the
// window's scale instead of into it. The window snapshot is taken of this
// picture when there is one.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>

namespace zk {

class CGfxRenderer;
class CGfxRenderPasses;
class CGfxScene2D;
class IGfxImage2D;
class IGfxRenderTarget;
class IGfxRenderTexture;
class IGfxRenderWindow;
class IRenderer;

class CGfxIntermediateTarget {
public:
    explicit CGfxIntermediateTarget(CGfxRenderer& renderer) : m_Renderer(renderer) {}

    // Made (at that size) or destroyed; false when any part could not be
    // made, and then nothing is kept.
    bool Enable(bool enable, bool fit, const vec2i& size);
    bool IsEnabled() const { return m_Texture != nullptr; }
    // Made again at the same size for a new back end.
    void Recreate();

    // Before the frame is gathered: passes redirected, the main window's
    // pass showing the picture added, the picture placed on the screen.
    void PrepareFrame(CGfxRenderPasses& passes, IRenderer& renderer);
    // After the frame: the overlay object shows again.
    void FinishFrame();
    bool IsTexture(const IGfxRenderTarget& target) const;
    // The picture (or the main window) captured for painting.
    bool CaptureSnapshot();

    void SetOverlayObject(const std::shared_ptr<IGfxImage2D>& object) { m_OverlayObject = object; }
    void SetOverlayOffset(const vec2i& offset) { m_OverlayOffset = offset; }
    std::shared_ptr<IGfxRenderWindow> GetOutputWindow() const { return m_OutputWindow.lock(); }
    void SetOutputWindow(const std::shared_ptr<IGfxRenderWindow>& window) { m_OutputWindow = window; }

    // Finalize: device parts unloaded, then the references dropped; the
    // scene goes last.
    void Unload();
    void Release();
    void ReleaseScene();

    const std::shared_ptr<IGfxRenderTexture>& GetTexture() const { return m_Texture; }
    const std::shared_ptr<CGfxScene2D>& GetScene() const { return m_Scene; }

private:
    // The texture's image and the overlay copy in a scene of their own.
    bool CreateParts();
    void PrepareOverlayCopy(int pictureWidth, int pictureHeight);

    CGfxRenderer& m_Renderer;
    std::shared_ptr<IGfxRenderTexture> m_Texture;
    std::shared_ptr<CGfxScene2D> m_Scene;
    std::shared_ptr<IGfxImage2D> m_Image;
    std::shared_ptr<IGfxImage2D> m_OverlayImage;
    vec2i m_Size{1024, 768};
    bool m_FitToWindow = true;
    std::weak_ptr<IGfxImage2D> m_OverlayObject;
    vec2i m_OverlayOffset{0, 0};
    std::weak_ptr<IGfxRenderWindow> m_OutputWindow;
};

}  // namespace zk
