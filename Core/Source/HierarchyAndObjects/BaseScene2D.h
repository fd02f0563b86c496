#pragma once
// CBaseScene2D: the root of a 2D scene inside a hierarchy. It is not a 2D
// object itself; it gives the 2D objects under it their outermost matrix
// (the scene's view matrix) and the renderer-side scene their drawables are
// listed in. Scene classes of the game derive from it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

class IGfxScene2D;

class CBaseScene2D : public CHierarchyObject {
    ZK_RTTI_CLASS(CBaseScene2D)

public:
    // The view matrix.
    const matrix4& GetTransformation() override { return m_ViewTransformation; }
    // Replaces the view matrix; the 2D objects below recompute theirs.
    void SetTransformation(const matrix4& view);

    // A shared copy of the renderer-side scene; empty when it has none.
    std::shared_ptr<IGfxScene2D> GetGfxScene() const { return m_GfxScene; }
    // Replaces the renderer-side scene and hands it to the topmost 2D
    // objects below, which pass it on to their subtrees.
    void SetGfxScene(const std::shared_ptr<IGfxScene2D>& scene);

private:
    matrix4 m_ViewTransformation;
    std::shared_ptr<IGfxScene2D> m_GfxScene;
};

}  // namespace zk
