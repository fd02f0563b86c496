#include "NewRenderer/Source/Interfaces/GfxObject.h"

#include "Core/Source/RTTI/RttiClass.h"  // the owner (IHierarchyObject) and its transformation
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <atomic>
#include <set>
#include <vector>

namespace zk {
namespace {

// Every change of a drawable's order number, so that the pre-render walk can
// tell that numbers it wrote in an earlier frame are still in place.
std::atomic<uint64_t> g_OrderChanges{0};

// Ordered by address; main thread only, like everything that draws.
std::set<CGfxObject*>& Registry() {
    static std::set<CGfxObject*> registry;
    return registry;
}

// Runs the call on every drawable that is still alive when its turn comes, so
// a drawable destroyed by another's hook is skipped rather than touched.
template <typename Call>
void ForEachLive(Call call) {
    std::vector<CGfxObject*> snapshot(Registry().begin(), Registry().end());
    for (CGfxObject* object : snapshot)
        if (Registry().count(object)) call(object);
}

}  // namespace

matrix4 MultiplyMatrices(const matrix4& a, const matrix4& b) {
    matrix4 result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[r * 4 + k] * b.m[k * 4 + c];
            result.m[r * 4 + c] = sum;
        }
    return result;
}

CGfxObject::CGfxObject() { Registry().insert(this); }

CGfxObject::~CGfxObject() {
    if (m_Scene) m_Scene->RemoveRaw(this);
    Registry().erase(this);
    m_Owner.reset();
}

bool CGfxObject::IsVisible() const { return (m_State & kVisible) != 0; }

bool CGfxObject::SetVisible(bool visible) {
    m_State = visible ? (m_State | kVisible) : (m_State & ~kVisible);
    RefreshRenderable();
    return true;
}

bool CGfxObject::LoadResources() {
    if (m_State & kLoaded) return false;
    m_State |= kLoaded;
    RefreshRenderable();
    return OnLoadResources();
}

bool CGfxObject::UnloadResources() {
    if (!(m_State & kLoaded)) return false;
    m_State &= ~kLoaded;
    RefreshRenderable();
    return OnUnloadResources();
}

bool CGfxObject::IsLoaded() const { return (m_State & kLoaded) != 0; }

std::shared_ptr<IHierarchyObject> CGfxObject::GetOwner() const { return m_Owner.lock(); }

bool CGfxObject::SetOwner(const std::shared_ptr<IHierarchyObject>& owner) {
    m_Owner = owner;
    return true;
}

const matrix4* CGfxObject::GetTransform() const { return &m_Transform; }

bool CGfxObject::SetTransform(const matrix4& transform) {
    m_Transform = transform;
    m_State &= ~kAbsolute;
    return true;
}

bool CGfxObject::SetAbsoluteTransform(const matrix4& transform) {
    m_Transform = transform;
    m_State |= kAbsolute;
    return true;
}

uint32_t CGfxObject::GetOrder() const { return m_KeyWord & kOrderMask; }

bool CGfxObject::SetOrder(uint32_t order) {
    const uint32_t word = (m_KeyWord & ~kOrderMask) | (order & kOrderMask);
    if (word != m_KeyWord) {
        m_KeyWord = word;
        g_OrderChanges.fetch_add(1, std::memory_order_relaxed);
    }
    RefreshSceneEntry();
    return true;
}

uint32_t CGfxObject::GetRenderGroup() const { return (m_KeyWord >> kGroupShift) & 0xF; }

bool CGfxObject::SetRenderGroup(uint32_t group) {
    m_KeyWord = (m_KeyWord & ~(0xFu << kGroupShift)) | ((group & 0xF) << kGroupShift);
    RefreshSceneEntry();
    return true;
}

bool CGfxObject::SetRenderChannels(uint16_t channels) {
    m_RenderChannels = channels;
    RefreshSceneEntry();
    return true;
}

uint16_t CGfxObject::GetRenderChannels() const { return m_RenderChannels; }

bool CGfxObject::PassToSource(const std::shared_ptr<void>&) { return false; }

bool CGfxObject::SetHint(uint32_t) { return true; }
bool CGfxObject::PrepareRender(IRenderer*) { return true; }
bool CGfxObject::Render(IRenderer*) { return true; }
bool CGfxObject::IsRenderable() const { return (m_State & (kLoaded | kVisible)) == (kLoaded | kVisible); }

void CGfxObject::RefreshRenderable() {
    m_State = IsRenderable() ? (m_State | kRenderable) : (m_State & ~kRenderable);
    RefreshSceneEntry();
}

void CGfxObject::RefreshSceneEntry() const {
    if (m_Scene) m_Scene->RefreshEntry(*this);
}

const matrix4* CGfxObject::GetFinalTransform() const {
    if (m_State & kAbsolute) return &m_Transform;
    std::shared_ptr<IHierarchyObject> owner = m_Owner.lock();
    if (!owner) return &m_Transform;
    static matrix4 s_final;
    s_final = MultiplyMatrices(m_Transform, owner->GetTransformation());
    return &s_final;
}

bool CGfxObject::OnLoadResources() { return true; }
bool CGfxObject::OnUnloadResources() { return true; }
void CGfxObject::ReleaseBuffers() {}
void CGfxObject::RebuildBuffers() {}
void CGfxObject::OnImageChanged(const std::shared_ptr<IGfxImage>&) {}
bool CGfxObject::ReloadBuffers() { return true; }

bool CGfxObject::ForceReloadVB() {
    RendererLog(0, __FILE__, __LINE__, "zk::CGfxObject::ForceReloadVB",
                "Forcing reload vertex and index data for %d objects", static_cast<int>(Registry().size()));
    ForEachLive([](CGfxObject* object) {
        if (object->IsLoaded()) object->ReloadBuffers();
    });
    return true;
}

void CGfxObject::ReleaseAllBuffers() {
    ForEachLive([](CGfxObject* object) {
        if (object->IsLoaded()) object->ReleaseBuffers();
    });
}

void CGfxObject::RebuildAllBuffers() {
    ForEachLive([](CGfxObject* object) {
        if (object->IsLoaded()) object->RebuildBuffers();
    });
}

void CGfxObject::NotifyImageChanged(const std::shared_ptr<IGfxImage>& image) {
    ForEachLive([&image](CGfxObject* object) { object->OnImageChanged(image); });
}

size_t CGfxObject::GetLiveCount() { return Registry().size(); }

uint64_t CGfxObject::GetOrderChangeCount() { return g_OrderChanges.load(std::memory_order_relaxed); }

}  // namespace zk
