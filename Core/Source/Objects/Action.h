#pragma once
// Classes: CAction, CActionFloat, CActionVec2, CActionVec2Sin, CActionVec3,
//    CActionColor, CActionBool, CActionQuaternion
// Keyed value actions: children of a scenario track that, once the track
// starts them, wait "Time Offset" seconds and then move the property the
// track names from the value it had at the first write to the action's
// target over "Duration" seconds, write the target a last time, stop and
// fire "OnFinished". They run on their own in the hierarchy's update.

#include "Core/Source/Objects/ActionKey.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CTrack;
class IProperty;

class CAction : public CActionKey {
    ZK_RTTI_CLASS(CAction)

public:
    // "Playing", a bit of the object's bool-field word.
    static constexpr uint32_t kPlayingBit = 0x4000;

    CAction() = default;

    bool IsAction() const override { return true; }
    float GetDuration() const override { return m_Duration; }
    float GetTimeOffset() const override { return m_TimeOffset; }
    // Through the object's own properties, as an editor sets them, so a new
    // "Time Offset" re-sorts the parent track.
    void SetDuration(float seconds) override;
    void SetTimeOffset(float seconds) override;

    // Writes the value for progress (0 to 1); step is the share of the
    // frame's time step inside the active time. The base writes nothing.
    virtual void Apply(double step, double progress);
    // Binds the target to the parent track's property; true when found.
    virtual bool ResolveTarget();
    // Resolves the target and, when found, plays from time 0.
    virtual bool Start();
    // true stops, false resumes an action whose time has not reached its end.
    virtual void Pause(bool pause);
    // The target property's name after a successful ResolveTarget.
    virtual std::string GetTargetName();
    // The parent when it is a track.
    virtual std::shared_ptr<CTrack> GetTrack() const;
    // Forgets the captured start value; the next write captures again.
    virtual void ResetInitState() {}
    // Seeks: writes the value at that time when playing, without finishing.
    virtual void SetPlayingTime(float time);

    void Update(float timeStep) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    bool IsPlaying() const { return (m_BoolFields & kPlayingBit) != 0; }
    float GetPlayingTime() const { return m_PlayingTime; }

protected:
    void SetPlaying(bool on);
    // The target when Apply may write to it: not in a tool's hierarchy, and
    // of one of the value kinds (2 integer ... 11 colour) given.
    IProperty* WritableTarget(int32_t kind, int32_t otherKind = -1) const;

    float m_Duration = 0.0f;     // "Duration"
    float m_TimeOffset = 0.0f;   // "Time Offset"
    float m_PlayingTime = 0.0f;  // "Playing Time", the delay included
    std::shared_ptr<IProperty> m_Target;
};

class CActionFloat : public CAction {
    ZK_RTTI_CLASS(CActionFloat)

public:
    CActionFloat() = default;
    void Apply(double step, double progress) override;
    void ResetInitState() override { m_Initialized = false; }
    // A new "Position", without notification.
    virtual void SetTarget(float value) { m_Position = value; }

private:
    float m_Position = 0.0f;       // "Position"
    float m_StartPosition = 0.0f;  // "StartPosition"
    bool m_Initialized = false;    // "Initialized"
};

class CActionVec2 : public CAction {
    ZK_RTTI_CLASS(CActionVec2)

public:
    CActionVec2() = default;
    void Apply(double step, double progress) override;
    void ResetInitState() override { m_Initialized = false; }
    // A new "Position", without notification.
    virtual void SetTarget(const vec2& value) { m_Position = value; }

protected:
    // The target when Apply may write, after capturing the start value
    // (and turning a relative move into an absolute target) once.
    IProperty* CaptureStart();

    vec2 m_Position;              // "Position"
    vec2 m_StartPosition;         // "StartPosition"
    bool m_Initialized = false;   // "Initialized"
    bool m_RelativeMove = false;  // "Relative Move"
};

// A vec2 move that eases out along a quarter sine.
class CActionVec2Sin : public CActionVec2 {
    ZK_RTTI_CLASS(CActionVec2Sin)

public:
    CActionVec2Sin() = default;
    void Apply(double step, double progress) override;
};

class CActionVec3 : public CAction {
    ZK_RTTI_CLASS(CActionVec3)

public:
    CActionVec3() = default;
    void Apply(double step, double progress) override;
    void ResetInitState() override { m_Initialized = false; }

private:
    vec3 m_Position;             // "Position"
    vec3 m_StartPosition;        // "StartPosition"
    bool m_Initialized = false;  // "Initialized"
};

class CActionColor : public CAction {
    ZK_RTTI_CLASS(CActionColor)

public:
    CActionColor() = default;
    void Apply(double step, double progress) override;
    void ResetInitState() override { m_Initialized = false; }

private:
    color m_Color;               // "Color"
    color m_StartColor;          // "Start Color"
    bool m_Initialized = false;  // "Initialized"
};

// Switches the target (bool or integer) to "State" from half of the
// duration on.
class CActionBool : public CAction {
    ZK_RTTI_CLASS(CActionBool)

public:
    CActionBool() = default;
    void Apply(double step, double progress) override;
    void ResetInitState() override { m_Initialized = false; }

private:
    bool m_State = false;          // "State"
    bool m_StartPosition = false;  // "StartPosition"
    bool m_Initialized = false;    // "Initialized"
};

class CActionQuaternion : public CAction {
    ZK_RTTI_CLASS(CActionQuaternion)

public:
    CActionQuaternion() = default;
    void Apply(double step, double progress) override;
    void ResetInitState() override { m_Initialized = false; }

private:
    quaternion m_Rotation;       // "Rotation"
    quaternion m_StartPosition;  // "StartPosition"
    bool m_Initialized = false;  // "Initialized"
};

}  // namespace zk
