#include "Core/Source/GameObjects/Cutscenes/CutsceneElement.h"

#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Panel.h"

#include <utility>

namespace zk {

CCutsceneElement::CCutsceneElement(std::shared_ptr<CPanel> panel, std::shared_ptr<CScenario> scenario,
                                   bool fullScreen)
    : m_Panel(std::move(panel)), m_Scenario(std::move(scenario)), m_FullScreen(fullScreen) {}

CCutsceneElement::~CCutsceneElement() = default;

void CCutsceneElement::Play() {
    if (m_Panel) m_Panel->Play();
    if (m_Scenario) m_Scenario->Play();
}

void CCutsceneElement::ConnectEndTo(const std::shared_ptr<CHierarchyObject>& target, const std::string& function) {
    if (m_Panel)
        m_Panel->ConnectUniqueTriggerTo("OnEnd", target, function);
    else if (m_Scenario)
        m_Scenario->ConnectUniqueTriggerTo("OnEnd", target, function);
}

void CCutsceneElement::DisconnectEndFrom(const std::shared_ptr<CHierarchyObject>& target,
                                         const std::string& function) {
    if (m_Panel) m_Panel->DisconnectTrigger("OnEnd", target, function);
    if (m_Scenario) m_Scenario->DisconnectTrigger("OnEnd", target, function);
}

bool CCutsceneElement::IsPlaying() {
    return (m_Panel && m_Panel->IsPlaying()) || (m_Scenario && m_Scenario->IsPlaying());
}

void CCutsceneElement::Stop() {
    if (m_Panel) m_Panel->FastForward();
    if (m_Scenario) m_Scenario->Rewind();
}

void CCutsceneElement::SetLooped(bool looped) {
    if (m_Panel) m_Panel->SetLooped(looped);
    if (m_Scenario) m_Scenario->SetLooped(looped);
}

bool CCutsceneElement::IsLooped() {
    return (m_Panel && m_Panel->IsLooped()) || (m_Scenario && m_Scenario->IsLooped());
}

bool CCutsceneElement::GetFullScreenOccluder(uint32_t& layer, uint32_t& order) {
    constexpr float kOpaqueAlpha = 0.99f;
    if (!m_FullScreen || !m_Panel || !m_Panel->IsVisible() || m_Panel->GetColorAbsolute().a < kOpaqueAlpha)
        return false;
    layer = m_Panel->GetRenderLayer();
    order = static_cast<uint32_t>(m_Panel->GetRenderOrder());
    return true;
}

}  // namespace zk
