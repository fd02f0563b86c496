#pragma once
// CSpineObject: one animated copy of a shared Spine skeleton inside a 2D
// scene. The skeleton data comes from a CSpineInstance; the object owns its
// own pose and animation state, draws each slot through one custom drawable
// per slot name, tells the Spine actions and its CSpineEvent children what
// its tracks do, and keeps in saved fields what each track plays so a loaded
// game resumes its looping animations and the final poses of finished ones.
//
// Files: SpineObject.cpp (fields, loading, tracks, actions registry),
// SpineObjectGeometry.cpp (bounds and the per-slot drawables).

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CClassField;
class CSpineBaseAction;
class CSpineHandle;
class CSpineInstance;
class IGfxCustom2D;
class IProperty;
struct SSpineSlotDraw;

namespace skel {
class CAnimationState;
class CSkeleton;
struct SEvent;
struct STrackEntry;
enum class ETrackEventKind : uint8_t;
}  // namespace skel

class CSpineObject : public CWidget {
    ZK_RTTI_CLASS(CSpineObject)

public:
    // The drawables take 16-bit indices: a slot needing more corners is
    // skipped with a warning.
    static constexpr size_t kMaxSlotCorners = 65536;

    CSpineObject() noexcept;
    ~CSpineObject() override;

    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void LoadResources() override;
    void UnloadResources() override;
    void Update(float timeStep) override;
    void PreRender() override;
    std::shared_ptr<IProperty> CreateProperty(const std::shared_ptr<CClassField>& field) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    bool IsPickable() override { return false; }

    // Replaces what the track plays; the action is told of the start at once.
    bool PlayAnimation(unsigned track, const std::string& name, bool loop,
                       const std::shared_ptr<CSpineBaseAction>& action);
    // Queues after the track's current entry; refused on a track recorded as
    // looping.
    bool QueueAnimation(unsigned track, const std::string& name, bool loop, float delay,
                        const std::shared_ptr<CSpineBaseAction>& action);
    bool ChangeSkin(const std::string& name);

    // Action registry over "SpineActionIndices": index n is entry n-1.
    unsigned RegisterAction(const std::shared_ptr<CSpineBaseAction>& action);
    std::shared_ptr<CSpineBaseAction> GetAction(unsigned index);
    void ReleaseAction(unsigned index);

    bool LoadSkeleton();
    void ReleaseSkeleton();
    bool IsLoaded() const { return m_Handle != nullptr; }
    // Rebuilds the drawables now when something changed since the last
    // rebuild (or only marks the change with deferOnly).
    bool RebuildGeometry(bool deferOnly);

    const std::string& GetSkin() const { return m_Skin; }
    const std::string& GetAnimation() const { return m_Animation; }
    const std::vector<std::string>& GetLastAnimations() const { return m_SpineLastAnimations; }
    const std::vector<std::string>& GetLoopAnimations() const { return m_SpineLoopAnimations; }
    const std::vector<uint32_t>& GetLoopAnimationIndices() const { return m_SpineLoopAnimationIndices; }
    const std::vector<reference_ptr<CSpineBaseAction>>& GetActionIndices() const { return m_SpineActionIndices; }
    const std::vector<std::shared_ptr<IGfxCustom2D>>& GetDrawables() const { return m_Drawables; }
    // The drawable of the slot name, or nothing before the slot was drawn.
    std::shared_ptr<IGfxCustom2D> GetSlotDrawable(const std::string& slot) const;
    skel::CSkeleton* GetSkeleton() const { return m_Skeleton.get(); }
    skel::CAnimationState* GetState() const { return m_State.get(); }
    const std::shared_ptr<CSpineHandle>& GetHandle() const { return m_Handle; }
    // Minimum x, minimum y, maximum x, maximum y in skeleton coordinates.
    const float* GetBounds() const { return m_Bounds; }

private:
    bool ComputeBounds();
    void ApplyBounds();
    void WidenBounds(const float* xy, size_t points);
    void RoundBounds();
    bool RestoreTrackState();
    void RecordTrackState(unsigned track, const std::string& name, unsigned actionIndex, bool loop);
    skel::STrackEntry* SetAnimation(unsigned track, const std::string& name, bool loop);
    bool SetAnimationAtEnd(unsigned track, const std::string& name);
    bool SetAnimationAtTime(unsigned track, const std::string& name, float time);
    bool SetSkinByName(const std::string& name);
    bool GetRemainingTime(float& time) const;
    // Skin or animation fields the skeleton lacks are cleared, with a warning.
    void ClearUnknownName(std::string& field, const char* what);
    void ReleaseDroppedQueue(skel::STrackEntry* current);
    std::shared_ptr<IGfxCustom2D> SlotDrawable(const std::string& slot);
    void DrawSlot(const SSpineSlotDraw& draw);

    static void AnimationStateListener(skel::CAnimationState& state, int track, skel::ETrackEventKind kind,
                                       skel::STrackEntry& entry, const skel::SEvent* event, int loopCount);
    void HandleTrackStart(skel::STrackEntry& entry);
    void HandleTrackEnd(skel::STrackEntry& entry);
    void HandleTrackComplete(skel::STrackEntry& entry, int loopCount);
    void HandleTrackEvent(skel::STrackEntry& entry, const skel::SEvent& event);

    reference_ptr<CSpineInstance> m_SpineInstance;
    std::string m_Skin;
    std::string m_Animation;
    std::vector<std::string> m_SpineLastAnimations;
    std::vector<std::string> m_SpineLoopAnimations;
    std::vector<uint32_t> m_SpineLoopAnimationIndices;
    std::vector<reference_ptr<CSpineBaseAction>> m_SpineActionIndices;

    std::shared_ptr<CSpineHandle> m_Handle;
    std::unique_ptr<skel::CSkeleton> m_Skeleton;
    std::unique_ptr<skel::CAnimationState> m_State;
    std::vector<std::shared_ptr<IGfxCustom2D>> m_Drawables;
    float m_Bounds[4] = {};
    vec2 m_BoxPivot{};
    float m_BoxWidth = 0.0f;
    float m_BoxHeight = 0.0f;
    bool m_GeometryDirty = false;
    std::map<std::string, size_t> m_SlotDrawables;
    // One buffer serves the world vertices of every slot of a rebuild.
    std::vector<float> m_WorldVertices;
};

}  // namespace zk
