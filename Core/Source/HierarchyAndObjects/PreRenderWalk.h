#pragma once
// The renderer of the pre-render walk running on this thread. A hierarchy
// looks the renderer up once when its walk starts; every object of the walk
// numbers its drawables through it instead of asking the engine's services
// again (a locked read per object).

#include <memory>

namespace zk {

class IGfxRenderer;

class CPreRenderWalk {
public:
    // Holds the renderer for the walk; walks may nest (a binder's hierarchy).
    explicit CPreRenderWalk(std::shared_ptr<IGfxRenderer> renderer);
    ~CPreRenderWalk();
    CPreRenderWalk(const CPreRenderWalk&) = delete;
    CPreRenderWalk& operator=(const CPreRenderWalk&) = delete;

    // The renderer of the innermost walk on this thread; null outside one.
    static IGfxRenderer* Current();

private:
    std::shared_ptr<IGfxRenderer> m_Renderer;
    IGfxRenderer* m_Previous;
};

}  // namespace zk
