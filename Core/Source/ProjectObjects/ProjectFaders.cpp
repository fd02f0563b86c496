// The faders that frame a map switch, kept per direction and kind of map,
// the end of the fade-out that lets the switch run, and the highlighting of
// the current map's location switchers.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cctype>

namespace zk {

namespace {

constexpr int kFaderKinds = 4;

bool ValidSlot(int direction, int kind) {
    return kind >= 0 && kind < kFaderKinds && (direction == 0 || direction == 1);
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

std::shared_ptr<CFaderScenario> CProject::GetFader(int direction, int kind) const {
    if (!ValidSlot(direction, kind)) return nullptr;
    std::lock_guard<std::mutex> lock(m_FaderLock);
    return (direction == 0 ? fadeInFaders : fadeOutFaders)[kind].lock();
}

float CProject::GetFaderDuration(int direction, int kind) const {
    std::shared_ptr<CFaderScenario> fader = GetFader(direction, kind);
    return fader ? fader->RecomputeDuration() : 0.5f;
}

void CProject::RegisterFader(const std::shared_ptr<CFaderScenario>& fader) {
    if (!fader) return;
    const int kind = fader->GetType();
    const int direction = fader->GetDirection();
    if (!ValidSlot(direction, kind)) {
        // A fader nobody could ever pick: said once, kept nowhere.
        LogWarning(__FILE__, __LINE__, "zk::CProject::RegisterFader", 0,
                   "Fader scenario with unknown direction %d or type %d is not registered: %s", direction, kind,
                   fader->GetPath().c_str());
        return;
    }
    std::shared_ptr<CFaderScenario> previous = GetFader(direction, kind);
    if (previous == fader) return;
    if (previous) {
        LogWarning(__FILE__, __LINE__, "zk::CProject::RegisterFader", 0,
                   "Registering of fader scenario will overwrite previous data");
        LogWarning(__FILE__, __LINE__, "zk::CProject::RegisterFader", 0, "  previous: %s", previous->GetPath().c_str());
        LogWarning(__FILE__, __LINE__, "zk::CProject::RegisterFader", 0, "  new:      %s", fader->GetPath().c_str());
    }
    {
        std::lock_guard<std::mutex> lock(m_FaderLock);
        (direction == 0 ? fadeInFaders : fadeOutFaders)[kind] = fader;
    }
    LogMessage(__FILE__, __LINE__, "zk::CProject::RegisterFader", 0, "Scenario was registered: %s",
               fader->GetPath().c_str());
}

void CProject::UnregisterFader(CFaderScenario& fader) {
    const int kind = fader.GetType();
    const int direction = fader.GetDirection();
    std::shared_ptr<CFaderScenario> registered = GetFader(direction, kind);
    if (registered.get() == &fader) {
        {
            std::lock_guard<std::mutex> lock(m_FaderLock);
            (direction == 0 ? fadeInFaders : fadeOutFaders)[kind].reset();
        }
        LogMessage(__FILE__, __LINE__, "zk::CProject::UnregisterFader", 0, "Scenario was unregistered: %s",
                   fader.GetPath().c_str());
        return;
    }
    LogWarning(__FILE__, __LINE__, "zk::CProject::UnregisterFader", 0, "Try to unregister not registered scenario");
    LogWarning(__FILE__, __LINE__, "zk::CProject::UnregisterFader", 0, "  scenario: %s", fader.GetPath().c_str());
}

void CProject::PlayFader(int direction, const std::shared_ptr<CProject_Hierarchy>& node) {
    std::shared_ptr<CFaderScenario> fader = GetFader(direction, FaderKindOfNode(node.get()));
    if (!fader) fader = GetFader(direction, CFaderScenario::kAnyMap);
    if (fader)
        if (CHierarchyObject* parent = fader->GetParentRaw())
            while (parent->MoveDown()) {
            }
    const bool playable =
        fader && (fader->GetOwnerHierarchy() == std::dynamic_pointer_cast<CHierarchy>(currentHierarchy) ||
                  fader->GetType() == CFaderScenario::kAnyMap);
    if (direction == CFaderScenario::kFadeIn) {
        if (!playable) return;
        fader->Play();
        if (showMenuAfterFadeIn) {
            // The in-game menu opens over the entered map at once.
            showMenuAfterFadeIn = false;
            fader->FastForward();
            FireTrigger("OnShowInGameMenu");
        }
        return;
    }
    if (direction != CFaderScenario::kFadeOut) return;
    waitingForFadeOut = true;
    if (!playable) {
        LogWarning(__FILE__, __LINE__, "zk::CProject::PlayFader", 0, "Call NotifyOnFadeOutEnd");
        NotifyOnFadeOutEnd(std::shared_ptr<CFaderScenario>());
        return;
    }
    fader->ConnectUniqueTriggerTo("OnEnd", GetSelf(), "NotifyOnFadeOutEnd");
    if (CHierarchyObject* parent = fader->GetParentRaw())
        if (parent->IsKindOf(CWidget::GetStaticTypeInfo().get())) static_cast<CWidget*>(parent)->Show();
    fader->Play();
    LogMessage(__FILE__, __LINE__, "zk::CProject::PlayFader", 0, "Play FadeOut fader");
}

void CProject::NotifyOnFadeOutEnd(const std::shared_ptr<CFaderScenario>& fader) {
    if (fader) fader->DisconnectTrigger("OnEnd", GetSelf(), "NotifyOnFadeOutEnd");
    waitingForFadeOut = false;
    if (ConnectUniqueTriggerTo("SwitchMap", GetSelf(), "DoSwitchMap"))
        LogMessage(__FILE__, __LINE__, "zk::CProject::NotifyOnFadeOutEnd", 0, "Trigger SwitchMap connected");
    else
        LogError(__FILE__, __LINE__, "zk::CProject::NotifyOnFadeOutEnd", 0, "Failed to connect trigger SwitchMap");
}

void CProject::HighlightSwitchers(bool force) {
    (void)force;  // no tutorial can be active yet: nothing holds the aid back
    if (currentNode && currentNode->GetClassName() == "CProject_HOGame") return;
    if (!currentGameContent) return;
    LogMessage(__FILE__, __LINE__, "zk::CProject::HighlightSwitchers", 0, "Highlight switchers");
    for (const std::weak_ptr<CHierarchySwitcher>& weak : switchers) {
        std::shared_ptr<CHierarchySwitcher> switcher = weak.lock();
        if (switcher && switcher->IsActive() && switcher->GetClassName() == "CLocationSwitcher")
            switcher->ShowHighlight();
    }
}

}  // namespace zk
