#pragma once
// The work a container queues when it plays (play its children, wait) and
// the modifiers that move its volume or pan over time. Only the head of a
// container's queue advances in a frame.

namespace zk {

class CSoundContainer;

class CSoundAction {
public:
    virtual ~CSoundAction() = default;
    // True while the action still runs.
    virtual bool Update(float frameTime) = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsPlayAction() const { return false; }
};

class CSoundActionPlay : public CSoundAction {
public:
    explicit CSoundActionPlay(CSoundContainer* container) : m_Container(container) {}
    bool Update(float frameTime) override;
    bool IsRunning() const override { return m_Running; }
    bool IsPlayAction() const override { return true; }
    bool IsStarted() const { return m_Started; }

private:
    CSoundContainer* m_Container;
    bool m_Started = false;
    bool m_Running = false;
};

class CSoundActionWait : public CSoundAction {
public:
    explicit CSoundActionWait(float time) : m_Remaining(time) {}
    bool Update(float frameTime) override;
    bool IsRunning() const override { return m_Remaining > 0.0f; }

private:
    float m_Remaining;
};

class CSoundModifier {
public:
    virtual ~CSoundModifier() = default;
    // True while the modifier still runs.
    virtual bool Update(float frameTime) = 0;
    // 0 volume fade, 1 pan move.
    virtual int GetKind() const = 0;
};

class CSoundModifierTimed : public CSoundModifier {
public:
    CSoundModifierTimed(CSoundContainer* container, float start, float target, float time)
        : m_Container(container), m_Remaining(time), m_Total(time), m_Target(target), m_Start(start) {}
    bool Update(float frameTime) override;

protected:
    virtual void Apply(float value) = 0;
    CSoundContainer* m_Container;

private:
    float m_Remaining;
    float m_Total;
    float m_Target;
    float m_Start;
};

class CSoundModifierFade : public CSoundModifierTimed {
public:
    using CSoundModifierTimed::CSoundModifierTimed;
    int GetKind() const override { return 0; }

protected:
    void Apply(float value) override;
};

class CSoundModifierMovePan : public CSoundModifierTimed {
public:
    using CSoundModifierTimed::CSoundModifierTimed;
    int GetKind() const override { return 1; }

protected:
    void Apply(float value) override;
};

}  // namespace zk
