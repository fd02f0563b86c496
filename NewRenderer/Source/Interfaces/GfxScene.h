#pragma once
// Graphic scenes: ordered lists of drawables (not owned) plus weak links to
// sub-scenes. The renderer gathers a scene's drawables into render lists,
// filtered by order-key range and render channels. A drawable knows its place
// in the list, so it leaves in constant time: the place is emptied, and the
// list closes its gaps, keeping the order, the next time it is read or once
// half of it is gaps (unloading a large scene stays linear).

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class IGfxObject;
class CGfxObject;
class CGfxScene;
class CGfxRenderList;

// What a scene keeps of each listed drawable for gathering: its order key,
// channels and renderability, so a frame reads a packed array instead of
// every drawable.
struct SGfxDrawState {
    uint32_t key = 0;
    uint16_t channels = 0;
    bool renderable = false;
};

class IGfxScene {
public:
    virtual ~IGfxScene() = default;
    // Moves the drawable here from whatever scene listed it; false for an
    // empty pointer or a drawable of a foreign class.
    virtual bool AddObject(const std::shared_ptr<IGfxObject>& object) = 0;
    virtual bool RemoveObject(const std::shared_ptr<IGfxObject>& object) = 0;
    virtual bool RemoveAllObjects() = 0;
    virtual bool AddScene(const std::shared_ptr<IGfxScene>& scene) = 0;
    virtual bool RemoveScene(const std::shared_ptr<IGfxScene>& scene) = 0;
    virtual bool RemoveAllScenes() = 0;
    // Live sub-scenes, depth first, parents before their children.
    virtual bool CollectScenes(std::vector<std::shared_ptr<CGfxScene>>& scenes) = 0;
    virtual bool OnCapacityGrown() = 0;
    // A value kept for the caller: the renderer reads it as the channel index.
    virtual uint32_t GetUserValue() const = 0;
    virtual void SetUserValue(uint32_t value) = 0;
};

class IGfxScene2D : public virtual IGfxScene {};

class CGfxScene : public virtual IGfxScene {
public:
    static constexpr uint32_t kInitialThreshold = 2048;
    static constexpr uint32_t kThresholdStep = 1024;

    CGfxScene() = default;
    ~CGfxScene() override;
    CGfxScene(const CGfxScene&) = delete;
    CGfxScene& operator=(const CGfxScene&) = delete;

    bool AddObject(const std::shared_ptr<IGfxObject>& object) override;
    bool RemoveObject(const std::shared_ptr<IGfxObject>& object) override;
    bool RemoveAllObjects() override;
    bool AddScene(const std::shared_ptr<IGfxScene>& scene) override;
    bool RemoveScene(const std::shared_ptr<IGfxScene>& scene) override;
    bool RemoveAllScenes() override;
    bool CollectScenes(std::vector<std::shared_ptr<CGfxScene>>& scenes) override;
    bool OnCapacityGrown() override;
    uint32_t GetUserValue() const override;
    void SetUserValue(uint32_t value) override;

    virtual bool AddObject(const std::shared_ptr<CGfxObject>& object);
    virtual bool RemoveObject(const std::shared_ptr<CGfxObject>& object);

    // Removal without a strong reference: a dying drawable leaves its scene.
    bool RemoveRaw(CGfxObject* object);
    // The listed drawables in the order they were added.
    const std::vector<CGfxObject*>& GetObjects() const {
        CloseGaps();
        return m_Objects;
    }
    size_t GetObjectCount() const { return m_Objects.size() - m_Gaps; }
    uint32_t GetGrowthThreshold() const { return m_GrowthThreshold; }
    // Called by a listed drawable whose key, channels or renderability
    // changed: the scene's copy follows.
    void RefreshEntry(const CGfxObject& object);
    // The kept state of each listed drawable, in the order of GetObjects.
    const std::vector<SGfxDrawState>& GetDrawStates() const {
        CloseGaps();
        return m_States;
    }

protected:
    // True when this scene is the given one or one of its live sub-scenes.
    bool Reaches(const CGfxScene* scene) const;
    // Moves the drawables over the emptied places, keeping their order.
    void CloseGaps(bool renumber = false) const;

    // Emptied places (null) stay until the gaps are closed.
    mutable std::vector<CGfxObject*> m_Objects;
    // One per place of m_Objects (an emptied place is not renderable).
    mutable std::vector<SGfxDrawState> m_States;
    mutable size_t m_Gaps = 0;
    std::vector<std::weak_ptr<CGfxScene>> m_SubScenes;
    uint32_t m_GrowthThreshold = kInitialThreshold;
    uint32_t m_UserValue = 0;
};

class CGfxScene2D : public CGfxScene, public virtual IGfxScene2D {
public:
    static constexpr uint32_t kNoMinKey = 0;
    static constexpr uint32_t kNoMaxKey = 0xFFFFFFFF;
    static constexpr uint16_t kAllChannels = 0xFFFF;

    CGfxScene2D() = default;

    // Own drawables, then every live 2D sub-scene recursively; expired
    // sub-scene links are pruned on the way.
    void GatherObjects(CGfxRenderList& list, uint32_t minKey, uint32_t maxKey, uint16_t channelMask,
                       uint32_t channelIndex);
    void GatherObjects(CGfxRenderList& list);
    void GatherOwnObjects(CGfxRenderList& list, uint32_t minKey, uint32_t maxKey, uint16_t channelMask,
                          uint32_t channelIndex);
    void GatherOwnObjects(CGfxRenderList& list);

    // When set, the renderer gathers this scene with the pass filters.
    bool IsFiltered() const { return m_Filtered; }
    void SetFiltered(bool filtered) { m_Filtered = filtered; }

private:
    bool m_Filtered = true;
};

}  // namespace zk
