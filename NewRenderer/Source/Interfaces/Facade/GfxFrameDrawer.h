#pragma once
// Draws a frame: every scene's geometry brought up to date first, then the
// queued targets and the main window. A target's passes are merged where
// they differ only in their scenes and drawn viewport by viewport, sorted
// and plain lists apart. The window snapshot and the main window's callback
// asked for are answered once their target is drawn.

#include <memory>
#include <vector>

namespace zk {

class CGfxRenderer;
class CGfxRenderList;
class CGfxRenderTarget;
class IGfxRenderTarget;
class IGfxViewport;
class IRenderer;
struct SRenderPass;

class CGfxFrameDrawer {
public:
    explicit CGfxFrameDrawer(CGfxRenderer& renderer) : m_Renderer(renderer) {}

    // The frame's drawing on a working low-level renderer.
    void Draw();
    void DrawTarget(const std::shared_ptr<IGfxRenderTarget>& target);

    void RequestSnapshot() { m_SnapshotRequest = true; }
    void RequestMainWindowCallback() { m_MainWindowHookRequest = true; }

private:
    // Gathers and prepares the drawables of every scene of the frame.
    void PrepareScenes(IRenderer& renderer);
    // One viewport's scenes of the target's remaining passes, taken out of
    // the list.
    void DrawViewport(IRenderer& renderer, const std::shared_ptr<IGfxRenderTarget>& target,
                      CGfxRenderTarget& frontTarget, std::vector<SRenderPass>& passes, CGfxRenderList& sorted,
                      CGfxRenderList& plain);
    void AnswerRequests(const std::shared_ptr<IGfxRenderTarget>& target);

    CGfxRenderer& m_Renderer;
    bool m_SnapshotRequest = false;
    bool m_MainWindowHookRequest = false;
};

}  // namespace zk
