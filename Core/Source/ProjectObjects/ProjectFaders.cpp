// The faders that frame a map switch, kept per direction and kind of map,
// and the end of the fade-out that lets the switch run.

#include "Core/Source/ProjectObjects/ProjectFaders.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cctype>

namespace zk {

namespace {

bool ValidSlot(int direction, int kind, int kinds) {
    return kind >= 0 && kind < kinds && (direction == 0 || direction == 1);
}

bool EqualsNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

int FaderKindOfNode(CProject_Hierarchy* node) {
    if (!node) return CFaderScenario::kOrdinaryMap;
    if (node->IsKindOf(CProject_CutScene::GetStaticTypeInfo().get())) return CFaderScenario::kCutScene;
    if (node->GetClassName() == "CProject_MainMenu" || EqualsNoCase(node->GetName(), "mainmenu"))
        return CFaderScenario::kMainMenu;
    return CFaderScenario::kOrdinaryMap;
}

}  // namespace

std::shared_ptr<CFaderScenario> CProjectFaders::Get(int direction, int kind) const {
    if (!ValidSlot(direction, kind, kKinds)) return nullptr;
    std::lock_guard<std::mutex> lock(m_Lock);
    return (direction == 0 ? m_FadeIn : m_FadeOut)[kind].lock();
}

float CProjectFaders::GetDuration(int direction, int kind) const {
    std::shared_ptr<CFaderScenario> fader = Get(direction, kind);
    return fader ? fader->ComputeDuration() : 0.5f;
}

void CProjectFaders::Register(const std::shared_ptr<CFaderScenario>& fader) {
    if (!fader) return;
    const int kind = fader->GetType();
    const int direction = fader->GetDirection();
    // A fader of a pair nobody picks is said to be registered, as every
    // other, but kept nowhere.
    const bool filed = ValidSlot(direction, kind, kKinds);
    if (filed) {
        std::shared_ptr<CFaderScenario> previous = Get(direction, kind);
        if (previous == fader) return;
        if (previous) {
            LogWarning(__FILE__, __LINE__, "zk::CProject::RegisterFader", 0,
                       "Registering of fader scenario will overwrite previous data");
            LogWarning(__FILE__, __LINE__, "zk::CProject::RegisterFader", 0, "  previous: %s",
                       previous->GetPath().c_str());
            LogWarning(__FILE__, __LINE__, "zk::CProject::RegisterFader", 0, "  new:      %s",
                       fader->GetPath().c_str());
        }
        std::lock_guard<std::mutex> lock(m_Lock);
        (direction == 0 ? m_FadeIn : m_FadeOut)[kind] = fader;
    }
    LogMessage(__FILE__, __LINE__, "zk::CProject::RegisterFader", 0, "Scenario was registered: %s",
               fader->GetPath().c_str());
}

void CProjectFaders::Unregister(CFaderScenario& fader) {
    const int kind = fader.GetType();
    const int direction = fader.GetDirection();
    std::shared_ptr<CFaderScenario> registered = Get(direction, kind);
    if (registered.get() == &fader) {
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            (direction == 0 ? m_FadeIn : m_FadeOut)[kind].reset();
        }
        LogMessage(__FILE__, __LINE__, "zk::CProject::UnregisterFader", 0, "Scenario was unregistered: %s",
                   fader.GetPath().c_str());
        return;
    }
    LogWarning(__FILE__, __LINE__, "zk::CProject::UnregisterFader", 0, "Try to unregister not registered scenario");
    LogWarning(__FILE__, __LINE__, "zk::CProject::UnregisterFader", 0, "  scenario: %s", fader.GetPath().c_str());
}

void CProjectFaders::Play(int direction, const std::shared_ptr<CProject_Hierarchy>& node) {
    std::shared_ptr<CFaderScenario> fader = Get(direction, FaderKindOfNode(node.get()));
    if (!fader) fader = Get(direction, CFaderScenario::kAnyMap);
    if (fader)
        if (CHierarchyObject* parent = fader->GetParentRaw())
            while (parent->MoveDown()) {
            }
    const bool playable = fader && (fader->GetOwnerHierarchy() ==
                                        std::dynamic_pointer_cast<CHierarchy>(m_Project.GetCurrentHierarchy()) ||
                                    fader->GetType() == CFaderScenario::kAnyMap);
    if (direction == CFaderScenario::kFadeIn) {
        if (!playable) return;
        fader->Play();
        if (m_ShowMenuAfterFadeIn) {
            // The in-game menu opens over the entered map at once.
            m_ShowMenuAfterFadeIn = false;
            fader->FastForward();
            m_Project.FireTrigger("OnShowInGameMenu");
        }
        return;
    }
    if (direction != CFaderScenario::kFadeOut) return;
    m_WaitingForFadeOut = true;
    if (!playable) {
        LogWarning(__FILE__, __LINE__, "zk::CProject::PlayFader", 0, "Call NotifyOnFadeOutEnd");
        OnFadeOutEnd(std::shared_ptr<CFaderScenario>());
        return;
    }
    fader->ConnectUniqueTriggerTo("OnEnd", m_Project.GetSelf(), "NotifyOnFadeOutEnd");
    if (CHierarchyObject* parent = fader->GetParentRaw())
        if (parent->IsKindOf(CWidget::GetStaticTypeInfo().get())) static_cast<CWidget*>(parent)->Show();
    fader->Play();
    LogMessage(__FILE__, __LINE__, "zk::CProject::PlayFader", 0, "Play FadeOut fader");
}

void CProjectFaders::OnFadeOutEnd(const std::shared_ptr<CFaderScenario>& fader) {
    if (fader) fader->DisconnectTrigger("OnEnd", m_Project.GetSelf(), "NotifyOnFadeOutEnd");
    m_WaitingForFadeOut = false;
    if (m_Project.ConnectUniqueTriggerTo("SwitchMap", m_Project.GetSelf(), "DoSwitchMap"))
        LogMessage(__FILE__, __LINE__, "zk::CProject::NotifyOnFadeOutEnd", 0, "Trigger SwitchMap connected");
    else
        LogError(__FILE__, __LINE__, "zk::CProject::NotifyOnFadeOutEnd", 0, "Failed to connect trigger SwitchMap");
}

// The project's fader operations.

void CProject::RegisterFader(const std::shared_ptr<CFaderScenario>& fader) { m_Faders->Register(fader); }

void CProject::UnregisterFader(CFaderScenario& fader) { m_Faders->Unregister(fader); }

std::shared_ptr<CFaderScenario> CProject::GetFader(int direction, int kind) const {
    return m_Faders->Get(direction, kind);
}

float CProject::GetFaderDuration(int direction, int kind) const { return m_Faders->GetDuration(direction, kind); }

void CProject::PlayFader(int direction, const std::shared_ptr<CProject_Hierarchy>& node) {
    m_Faders->Play(direction, node);
}

void CProject::NotifyOnFadeOutEnd(const std::shared_ptr<CFaderScenario>& fader) { m_Faders->OnFadeOutEnd(fader); }

void CProject::NotifyOnFadeOutEnd(const SEventCallInfo& info) {
    NotifyOnFadeOutEnd(info.sender ? rtti_pointer_cast<CFaderScenario>(info.sender) : nullptr);
}

void CProject::SetFadersDisabled(bool disabled) { m_Faders->SetDisabled(disabled); }

bool CProject::AreFadersDisabled() const { return m_Faders->AreDisabled(); }

bool CProject::IsWaitingForFadeOut() const { return m_Faders->IsWaitingForFadeOut(); }

}  // namespace zk
