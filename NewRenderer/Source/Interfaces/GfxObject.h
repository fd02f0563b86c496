#pragma once
// Drawables: everything the renderer draws. A drawable takes its place in the
// world from the scene-graph object that owns it (a weak owner reference) and
// is listed, not owned, by at most one graphic scene. A process-wide registry
// of live drawables serves the passes over all of them (device reset, image
// rebinding).

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>

namespace zk {

class IHierarchyObject;
class IGfxImage;
class IRenderer;
class CGfxScene;

class IGfxObject {
public:
    virtual ~IGfxObject() = default;
    virtual bool IsVisible() const = 0;
    virtual bool SetVisible(bool visible) = 0;
    // Each toggles the loaded state once and runs the matching hook; false
    // when the state was already the wanted one.
    virtual bool LoadResources() = 0;
    virtual bool UnloadResources() = 0;
    virtual bool IsLoaded() const = 0;
    virtual std::shared_ptr<IHierarchyObject> GetOwner() const = 0;
    virtual bool SetOwner(const std::shared_ptr<IHierarchyObject>& owner) = 0;
    virtual const matrix4* GetTransform() const = 0;
    virtual bool SetTransform(const matrix4& transform) = 0;
    // A transformation that ignores the owner's.
    virtual bool SetAbsoluteTransform(const matrix4& transform) = 0;
    virtual uint32_t GetOrder() const = 0;
    virtual bool SetOrder(uint32_t order) = 0;
    virtual uint32_t GetRenderGroup() const = 0;
    virtual bool SetRenderGroup(uint32_t group) = 0;
    virtual bool SetRenderChannels(uint16_t channels) = 0;
    virtual uint16_t GetRenderChannels() const = 0;
    // Hands an object to the drawable's animated source; drawables without
    // one refuse.
    virtual bool PassToSource(const std::shared_ptr<void>& object) = 0;
};

// Order key of a drawable: render group (major) and order number (minor).
constexpr uint32_t kOrderMask = 0xFFFFF;
constexpr uint32_t kGroupShift = 20;
constexpr uint32_t kDefaultRenderGroup = 7;
constexpr uint32_t MakeGfxOrderKey(uint32_t order, uint32_t group) {
    return ((group & 0xF) << kGroupShift) | (order & kOrderMask);
}

class CGfxObject : public virtual IGfxObject {
public:
    CGfxObject();
    ~CGfxObject() override;
    CGfxObject(const CGfxObject&) = delete;
    CGfxObject& operator=(const CGfxObject&) = delete;

    bool IsVisible() const override;
    bool SetVisible(bool visible) override;
    bool LoadResources() override;
    bool UnloadResources() override;
    bool IsLoaded() const override;
    std::shared_ptr<IHierarchyObject> GetOwner() const override;
    bool SetOwner(const std::shared_ptr<IHierarchyObject>& owner) override;
    const matrix4* GetTransform() const override;
    bool SetTransform(const matrix4& transform) override;
    bool SetAbsoluteTransform(const matrix4& transform) override;
    uint32_t GetOrder() const override;
    // Final: every change of a number is counted here (GetOrderChangeCount).
    bool SetOrder(uint32_t order) final;
    uint32_t GetRenderGroup() const override;
    bool SetRenderGroup(uint32_t group) override;
    bool SetRenderChannels(uint16_t channels) override;
    uint16_t GetRenderChannels() const override;
    bool PassToSource(const std::shared_ptr<void>& object) override;

    // Accepted and ignored by every drawable.
    virtual bool SetHint(uint32_t hint);
    // Brings vertex and index data up to date before a pass is drawn.
    virtual bool PrepareRender(IRenderer* renderer);
    virtual bool Render(IRenderer* renderer);
    // Loaded and visible.
    virtual bool IsRenderable() const;
    // Local transformation, times the owner's unless it is absolute or the
    // owner is gone. Points into one shared matrix valid until the next call
    // on any drawable.
    virtual const matrix4* GetFinalTransform() const;
    virtual bool OnLoadResources();
    virtual bool OnUnloadResources();
    // Device buffers given up before a reset and rebuilt after it.
    virtual void ReleaseBuffers();
    virtual void RebuildBuffers();
    // An image resource was bound to new texture data.
    virtual void OnImageChanged(const std::shared_ptr<IGfxImage>& image);
    virtual bool ReloadBuffers();

    // The 24-bit order key the render lists sort by.
    uint32_t GetOrderKey() const { return m_KeyWord & 0xFFFFFF; }
    CGfxScene* GetScene() const { return m_Scene; }
    // Set and cleared by the scene that lists the drawable, with the place
    // the scene keeps it at (so leaving the scene needs no search).
    void SetScene(CGfxScene* scene, uint32_t slot = 0) {
        m_Scene = scene;
        m_SceneSlot = slot;
    }
    uint32_t GetSceneSlot() const { return m_SceneSlot; }
    // The channels, read without a virtual call.
    uint16_t GetChannelBits() const { return m_RenderChannels; }
    // The last answer of IsRenderable, kept without a virtual call.
    bool IsRenderableKept() const { return (m_State & kRenderable) != 0; }

    // Passes over every live drawable.
    static bool ForceReloadVB();
    static void ReleaseAllBuffers();
    static void RebuildAllBuffers();
    static void NotifyImageChanged(const std::shared_ptr<IGfxImage>& image);
    static size_t GetLiveCount();
    // Changes of any drawable's order number so far (IGfxRenderer's count).
    static uint64_t GetOrderChangeCount();

protected:
    // Brings the kept answer of IsRenderable (and the listing scene's copy) up
    // to date: called after every change to what an IsRenderable reads, so an
    // override must call it whenever the state it reads changes.
    void RefreshRenderable();

private:
    enum : uint8_t { kVisible = 1, kLoaded = 2, kAbsolute = 4, kRenderable = 8 };

    // The listing scene's copy of the key, channels and renderability.
    void RefreshSceneEntry() const;

    // What every frame reads or writes sits beside the virtual table pointer,
    // in the drawable's first cache line; the transformation comes after.
    uint32_t m_KeyWord = kDefaultRenderGroup << kGroupShift;
    uint32_t m_SceneSlot = 0;
    uint8_t m_State = kVisible;
    uint16_t m_RenderChannels = 0xFFFF;
    CGfxScene* m_Scene = nullptr;
    std::weak_ptr<IHierarchyObject> m_Owner;
    matrix4 m_Transform;
};

// Row-vector product a × b.
matrix4 MultiplyMatrices(const matrix4& a, const matrix4& b);

}  // namespace zk
