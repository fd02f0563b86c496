// Render attributes of a 2D object: the draw-order numbers taken at
// pre-render time, the render layer and the render channels, passed on to
// the object's drawables (and, in the tree forms, to its 2D descendants).

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/PreRenderWalk.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <vector>

namespace zk {
namespace {

// The object and its 2D descendants, depth first, parents before children.
std::vector<std::shared_ptr<CHierarchyObject2D>> CollectTree2D(CHierarchyObject2D& object) {
    std::vector<std::shared_ptr<CHierarchyObject2D>> objects;
    object.CollectDescendants(objects);
    return objects;
}

}  // namespace

void CHierarchyObject2D::PreRender() {
    // Numbers follow the tree: the object, then its drawables, then its
    // children; the hierarchy restarts the counter every frame.
    std::shared_ptr<IGfxRenderer> held;
    IGfxRenderer* renderer = CPreRenderWalk::Current();
    if (!renderer) {
        held = GetRenderer();
        renderer = held.get();
    }
    if (renderer) {
        const int32_t order = renderer->NextOrderNumber();
        if (order != m_RenderOrder) m_RenderOrder = order;
        NumberGfx(*renderer);
    }
    RefreshDirtyCaches();
    CHierarchyObject::PreRender();
}

void CHierarchyObject2D::LearnGfx() {
    SObject2DGfxWalk learnt;
    learnt.known = true;
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx) {
        if (!gfx) continue;
        ++learnt.drawables;
        if (gfx->HasFrameUpdate()) learnt.updated = true;
    }
    m_GfxWalk = learnt;
}

void CHierarchyObject2D::NumberGfx(IGfxRenderer& renderer) {
    SObject2DGfxWalk& walk = m_GfxWalk;
    if (!walk.known) LearnGfx();
    if (walk.drawables == 0) return;
    // Each drawable takes the next number, in list order. When the list is
    // the one numbered last time, the first number is the same and no
    // drawable's number changed since, every drawable already holds the
    // number it would get: the numbers are taken and nothing is written.
    const uint32_t first = static_cast<uint32_t>(renderer.NextOrderNumber());
    if (walk.numbered && walk.firstNumber == first &&
        walk.orderChanges == static_cast<uint32_t>(renderer.GetOrderChangeCount())) {
        for (uint32_t i = 1; i < walk.drawables; ++i) renderer.NextOrderNumber();
        return;
    }
    bool firstTaken = false;
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx) {
        if (!gfx) continue;
        gfx->SetOrder(firstTaken ? static_cast<uint32_t>(renderer.NextOrderNumber()) : first);
        firstTaken = true;
    }
    walk.numbered = true;
    walk.firstNumber = first;
    walk.orderChanges = static_cast<uint32_t>(renderer.GetOrderChangeCount());
}

void CHierarchyObject2D::SetRenderOrder(int32_t order) {
    if (order == m_RenderOrder) return;
    m_RenderOrder = order;
    RefreshGfx(false);
}

void CHierarchyObject2D::RefreshGfx(bool) {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->SetOrder(static_cast<uint32_t>(renderer->NextOrderNumber()));
}

void CHierarchyObject2D::SetRenderLayer(uint8_t layer) {
    m_RenderLayer = layer;
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->SetRenderGroup(layer);
}

void CHierarchyObject2D::SetTreeRenderLayer(uint8_t layer) {
    for (const std::shared_ptr<CHierarchyObject2D>& object : CollectTree2D(*this)) object->SetRenderLayer(layer);
}

void CHierarchyObject2D::SetRenderChannels(uint16_t mask) {
    if (mask == m_RenderChannels) return;
    m_RenderChannels = mask;
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->SetRenderChannels(mask);
}

void CHierarchyObject2D::EnableRenderChannels(uint16_t mask) {
    if ((m_RenderChannels & mask) == mask) return;
    m_RenderChannels = static_cast<uint16_t>(m_RenderChannels | mask);
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->SetRenderChannels(m_RenderChannels);
}

void CHierarchyObject2D::DisableRenderChannels(uint16_t mask) {
    if ((m_RenderChannels & mask) == 0) return;
    m_RenderChannels = static_cast<uint16_t>(m_RenderChannels & ~mask);
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->SetRenderChannels(m_RenderChannels);
}

// The channel tree forms run from the last collected object to the first:
// the deepest last child first, the object itself last.
void CHierarchyObject2D::SetTreeRenderChannels(uint16_t mask) {
    const auto objects = CollectTree2D(*this);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) (*it)->SetRenderChannels(mask);
}

void CHierarchyObject2D::EnableTreeRenderChannels(uint16_t mask) {
    const auto objects = CollectTree2D(*this);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) (*it)->EnableRenderChannels(mask);
}

void CHierarchyObject2D::DisableTreeRenderChannels(uint16_t mask) {
    const auto objects = CollectTree2D(*this);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) (*it)->DisableRenderChannels(mask);
}

}  // namespace zk
