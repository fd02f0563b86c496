#pragma once
// CCutsceneElement: one step of a cut-scene, its panel and/or scenario seen
// as one thing the invoker plays, stops, watches and unloops. Made anew per
// call, so it holds no state of its own beyond what it wraps.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CHierarchyObject;
class CPanel;
class CScenario;

class CCutsceneElement {
public:
    CCutsceneElement(std::shared_ptr<CPanel> panel, std::shared_ptr<CScenario> scenario, bool fullScreen);
    virtual ~CCutsceneElement();

    // The panel, then the scenario.
    virtual void Play();
    // The panel's "OnEnd" when there is a panel, else the scenario's: one
    // end is enough to step on.
    virtual void ConnectEndTo(const std::shared_ptr<CHierarchyObject>& target, const std::string& function);
    virtual void DisconnectEndFrom(const std::shared_ptr<CHierarchyObject>& target, const std::string& function);
    virtual bool IsPlaying();
    // The panel fast-forwarded, the scenario rewound to its end.
    virtual void Stop();
    virtual void SetLooped(bool looped);
    virtual bool IsLooped();
    // A full-screen step whose panel is shown and opaque hides everything
    // sorted below it: writes the panel's render layer and draw number.
    virtual bool GetFullScreenOccluder(uint32_t& layer, uint32_t& order);

    const std::shared_ptr<CPanel>& GetPanel() const { return m_Panel; }
    const std::shared_ptr<CScenario>& GetScenario() const { return m_Scenario; }
    bool IsFullScreen() const { return m_FullScreen; }

private:
    std::shared_ptr<CPanel> m_Panel;
    std::shared_ptr<CScenario> m_Scenario;
    bool m_FullScreen;
};

}  // namespace zk
