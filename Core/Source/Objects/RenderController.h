#pragma once
// CRenderController: a hierarchy's list of render sequences, run around the
// hierarchy's pre-render. Only the sequences of the highest render order
// (at least 100) render; the others wait until they are the highest. A
// render-once sequence is dropped at the end of the frame it rendered in.
//
// The elements that draw into render textures (scene groups, blur passes)
// are not part of a sequence yet; a sequence renders its lifecycle only.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CRenderController;
class IGfxRenderer;

namespace RenderController {

class CRenderSequence {
public:
    static constexpr int kDefaultRenderOrder = 100;

    explicit CRenderSequence(const std::weak_ptr<CRenderController>& controller) : m_Controller(controller) {}

    void SetName(const std::string& name) { m_Name = name; }
    const std::string& GetName() const { return m_Name; }
    void SetRenderOrder(int order) { m_RenderOrder = order; }
    int GetRenderOrder() const { return m_RenderOrder; }
    void SetRenderOnce(bool once) { m_RenderOnce = once; }
    bool IsRenderOnce() const { return m_RenderOnce; }
    void SetDropDefaultPasses(bool drop) { m_DropDefaultPasses = drop; }
    bool DropsDefaultPasses() const { return m_DropDefaultPasses; }
    void SetBeforeScene(bool before) { m_BeforeScene = before; }
    bool IsBeforeScene() const { return m_BeforeScene; }
    bool IsFinished() const { return m_Finished; }
    std::shared_ptr<CRenderController> GetController() const { return m_Controller.lock(); }

    // Renders the elements in order; a render-once sequence is then finished.
    void Render(const std::shared_ptr<IGfxRenderer>& renderer);

private:
    int m_RenderOrder = kDefaultRenderOrder;
    std::weak_ptr<CRenderController> m_Controller;
    std::string m_Name;
    bool m_RenderOnce = false;
    bool m_Finished = false;
    bool m_DropDefaultPasses = false;
    bool m_BeforeScene = false;
};

}  // namespace RenderController

class CRenderController {
public:
    using SequencePtr = std::shared_ptr<RenderController::CRenderSequence>;

    static std::shared_ptr<CRenderController> Create();

    // A new sequence (order 100, no name, every switch off), kept until
    // removed by name or, rendering once, until it has rendered.
    SequencePtr CreateSequence();
    // Removes every sequence of exactly that name; answers how many are left.
    size_t RemoveSequence(const std::string& name);
    // One phase of the hierarchy's pre-render: the top-order sequences whose
    // before-scene switch equals beforeScene, in creation order. Nothing
    // without the engine's renderer.
    void Render(bool beforeScene);
    void RemoveFinishedSequences();
    const std::vector<SequencePtr>& GetSequences() const { return m_Sequences; }

private:
    CRenderController() = default;

    std::vector<SequencePtr> m_Sequences;
    std::weak_ptr<CRenderController> m_Self;
};

}  // namespace zk
