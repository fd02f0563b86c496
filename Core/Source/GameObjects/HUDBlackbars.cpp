// CHUD's black bars, the cinematic frame of cut-scenes: shown, they take
// the HUD's input away; hidden, they give it back and empty the subtitle
// labels under them. The bars' widget animates through its children
// "ShowScenario" and "HideScenario" when it has them; a caller's callback
// runs once at the end of the scenario (one-shot: the HUD's clean-up
// removes the scenario's end connections).
#include "Core/Source/GameObjects/HUD.h"

#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Label.h"

namespace zk {
namespace {

constexpr const char* kShowScenarioName = "ShowScenario";
constexpr const char* kHideScenarioName = "HideScenario";
constexpr const char* kBlackbarsEndTrigger = "OnEnd";

// Plays the scenario from its start; with a callback, its end calls the
// target's method and then the HUD's clean-up. Whether the callback was
// connected.
bool PlayWithCallback(CScenario& scenario, const std::shared_ptr<CHierarchyObject>& target, const std::string& method,
                      const std::shared_ptr<CRttiClass>& hud, const char* cleanUp) {
    scenario.Play();
    scenario.Replay();
    if (!target || method.empty()) return false;
    const bool connected = scenario.ConnectUniqueTriggerTo(kBlackbarsEndTrigger, target, method);
    scenario.ConnectUniqueTriggerTo(kBlackbarsEndTrigger, hud, cleanUp);
    return connected;
}

}  // namespace

std::shared_ptr<CScenario> CHUD::FindBlackbarsScenario(const char* name) const {
    std::shared_ptr<CWidget> bars = m_BlackbarsWidget.lock();
    CHierarchyObject* child = bars ? CHierarchyObject::From(bars->FindChild(name)) : nullptr;
    return child ? rtti_pointer_cast<CScenario>(child->GetSelf()) : nullptr;
}

void CHUD::ShowBlackbars() { ShowBlackbars(nullptr, std::string()); }

void CHUD::HideBlackbars() { HideBlackbars(nullptr, std::string()); }

bool CHUD::ShowBlackbars(const std::shared_ptr<CHierarchyObject>& target, const std::string& method) {
    std::shared_ptr<CWidget> bars = m_BlackbarsWidget.lock();
    if (!bars || !m_BlackbarsHidden) return false;
    std::shared_ptr<CScenario> hiding = FindBlackbarsScenario(kHideScenarioName);
    if (hiding && hiding->IsPlaying()) hiding->FastForward();
    Deactivate();
    m_BlackbarsHidden = false;
    if (std::shared_ptr<CScenario> showing = FindBlackbarsScenario(kShowScenarioName))
        return PlayWithCallback(*showing, target, method, GetSelf(), "OnBlackbarsShown");
    bars->Show();
    return false;
}

bool CHUD::HideBlackbars(const std::shared_ptr<CHierarchyObject>& target, const std::string& method) {
    std::shared_ptr<CWidget> bars = m_BlackbarsWidget.lock();
    if (!bars || m_BlackbarsHidden) return false;
    std::shared_ptr<CScenario> showing = FindBlackbarsScenario(kShowScenarioName);
    if (showing && showing->IsPlaying()) showing->FastForward();
    Activate();
    m_BlackbarsHidden = true;
    bool connected = false;
    if (std::shared_ptr<CScenario> hiding = FindBlackbarsScenario(kHideScenarioName))
        connected = PlayWithCallback(*hiding, target, method, GetSelf(), "OnBlackbarsHidden");
    else
        bars->Hide();
    ClearBlackbarLabels();
    return connected;
}

void CHUD::ClearBlackbarLabels() {
    std::vector<std::shared_ptr<CLabel>> labels;
    if (!m_BlackbarLabels.empty()) {
        LockReferences(m_BlackbarLabels, labels);
    } else if (std::shared_ptr<CWidget> bars = m_BlackbarsWidget.lock()) {
        // Older HUDs name no labels: every label under the bars is cleared.
        for (CHierarchyObject* child : bars->GetChildren()) child->CollectDescendants(labels);
    }
    for (const std::shared_ptr<CLabel>& label : labels) label->SetTranslatedCaption(std::string());
}

void CHUD::OnBlackbarsShown() {
    if (std::shared_ptr<CScenario> showing = FindBlackbarsScenario(kShowScenarioName))
        showing->ClearTriggerConnections(kBlackbarsEndTrigger);
}

void CHUD::OnBlackbarsHidden() {
    if (std::shared_ptr<CScenario> hiding = FindBlackbarsScenario(kHideScenarioName))
        hiding->ClearTriggerConnections(kBlackbarsEndTrigger);
}

}  // namespace zk
