#pragma once
// The faders that frame a map switch, kept per direction and kind of map,
// and the end of the fade-out that lets the switch run. Maps loaded on the
// content task register their faders from there; the rest is main thread.

#include <memory>
#include <mutex>

namespace zk {

class CFaderScenario;
class CProject;
class CProject_Hierarchy;

class CProjectFaders {
public:
    explicit CProjectFaders(CProject& project) : m_Project(project) {}

    void Register(const std::shared_ptr<CFaderScenario>& fader);
    void Unregister(CFaderScenario& fader);
    std::shared_ptr<CFaderScenario> Get(int direction, int kind) const;
    float GetDuration(int direction, int kind) const;
    // The fader for the node's kind of map (else the one for any map).
    void Play(int direction, const std::shared_ptr<CProject_Hierarchy>& node);
    // The fade-out has ended (fader may be empty): the switch runs next.
    void OnFadeOutEnd(const std::shared_ptr<CFaderScenario>& fader);

    bool IsWaitingForFadeOut() const { return m_WaitingForFadeOut; }
    void SetDisabled(bool disabled) { m_Disabled = disabled; }
    bool AreDisabled() const { return m_Disabled; }
    // The next fade-in opens the in-game menu over the entered map at once.
    void SetShowMenuAfterFadeIn(bool show) { m_ShowMenuAfterFadeIn = show; }

private:
    static constexpr int kKinds = 4;

    CProject& m_Project;
    mutable std::mutex m_Lock;
    std::weak_ptr<CFaderScenario> m_FadeIn[kKinds];
    std::weak_ptr<CFaderScenario> m_FadeOut[kKinds];
    bool m_WaitingForFadeOut = false;
    bool m_Disabled = false;
    bool m_ShowMenuAfterFadeIn = false;
};

}  // namespace zk
