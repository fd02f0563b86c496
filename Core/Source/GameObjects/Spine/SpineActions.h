#pragma once
// Classes: CSpineBaseAction, CSpineSetAnimation, CSpineAddAnimation, CSpineSetSkin, CSpineEvent
// The logic that drives Spine objects: actions that set or queue an
// animation on a track or change the skin (the animation actions fire their
// "OnPlay", "OnEnd" and "OnLoop" events when the entry they started begins,
// ends or wraps), and CSpineEvent, a child of a Spine object that fires its
// actions when a keyframe event of its name passes.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CClassField;
class CSpineObject;

class CSpineBaseAction : public CActionLogic {
    ZK_RTTI_CLASS(CSpineBaseAction)

public:
    CSpineBaseAction() = default;

    // Told by the Spine object about the track entry this action started.
    virtual void OnTrackPlay() {}
    virtual void OnTrackEnd() {}
    virtual void OnTrackLoop(int /*loopCount*/) {}

    std::shared_ptr<CSpineObject> GetSpineObject() const;
    void SetSpineObject(const std::shared_ptr<CSpineObject>& object);

protected:
    std::shared_ptr<CSpineBaseAction> SelfAsSpineAction();

private:
    reference_ptr<CSpineObject> m_SpineObject;
};

class CSpineSetAnimation : public CSpineBaseAction {
    ZK_RTTI_CLASS(CSpineSetAnimation)

public:
    CSpineSetAnimation() = default;

    void OnTrackPlay() override;
    void OnTrackEnd() override;
    void OnTrackLoop(int loopCount) override;

    const std::string& GetAnimation() const { return m_Animation; }
    unsigned GetTrack() const { return m_Track; }
    bool IsLoop() const { return m_Loop; }

protected:
    bool DoFireAction() override;

    std::string m_Animation;
    uint32_t m_Track = 0;
    bool m_Loop = false;
};

class CSpineAddAnimation : public CSpineBaseAction {
    ZK_RTTI_CLASS(CSpineAddAnimation)

public:
    CSpineAddAnimation() = default;

    void OnTrackPlay() override;
    void OnTrackEnd() override;
    void OnTrackLoop(int loopCount) override;

    float GetDelay() const { return m_Delay; }

protected:
    bool DoFireAction() override;

    std::string m_Animation;
    uint32_t m_Track = 0;
    bool m_Loop = false;
    float m_Delay = 0.0f;
};

class CSpineSetSkin : public CSpineBaseAction {
    ZK_RTTI_CLASS(CSpineSetSkin)

public:
    CSpineSetSkin() = default;

protected:
    bool DoFireAction() override;

    std::string m_Skin;
};

class CSpineEvent : public CHierarchyObject {
    ZK_RTTI_CLASS(CSpineEvent)

public:
    CSpineEvent() = default;

    // Fires the "Actions" children when the name is this event's.
    void Fire(const std::string& name);
    // Names itself after a non-empty "Event Name".
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    const std::string& GetEventName() const { return m_EventName; }

private:
    std::string m_EventName;
};

}  // namespace zk
