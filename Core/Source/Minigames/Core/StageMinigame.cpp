#include "Core/Source/Minigames/Core/StageMinigame.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CStageMinigame, CBaseMinigame, 0)

namespace {
// The stage events exist for the first five stages.
constexpr const char* kStageEvents[] = {
    "OnStageStarted_1",  "OnStageStarted_2",  "OnStageStarted_3",  "OnStageStarted_4",  "OnStageStarted_5",
    "OnStageFinished_1", "OnStageFinished_2", "OnStageFinished_3", "OnStageFinished_4", "OnStageFinished_5"};
}  // namespace

bool CStageMinigame::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CStageMinigame;
    FieldTable<C> fields(type);
    fields.Field("Minigames", &C::m_Minigames);
    fields.Field("Autostart next stage", &C::m_AutostartNextStage);
    fields.Field("Start and Finish all MG on Skip", &C::m_StartAndFinishAllOnSkip);
    fields.Field("No Skip in Active Stage", &C::m_NoSkipInActiveStage)
        .Description(
            "If set to true SkipGame method will not be called for active stage when Stage Minigame is "
            "skipped.");
    fields.Field("Use Stage Help texts", &C::m_UseStageHelpTexts)
        .Description("If set to true Help text from currently active stage will be used as minigame help text.");
    fields.Category("Events");
    for (const char* event : kStageEvents)
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnShowHintWhenMGIsntActive", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareTrigger<void (*)()>(type, "OnSwitchedStageStarted");
    DeclareTrigger<void (*)()>(type, "OnSwitchStage");
    return true;
}

bool CStageMinigame::StartNextStage() {
    std::shared_ptr<CBaseMinigame> pending;
    size_t number = 0;
    for (size_t i = 0; i < m_Minigames.size(); ++i) {
        std::shared_ptr<CBaseMinigame> stage = m_Minigames[i].lock();
        if (!stage) continue;
        if (stage->IsActive()) return false;
        if (!pending && !stage->IsFinished()) {
            pending = stage;
            number = i + 1;
        }
    }
    if (!IsActive() || IsFinished() || !pending) return false;
    FireActions("OnStageStarted_" + std::to_string(number));
    const bool switching = number > 1 && !m_AutostartNextStage;
    if (switching) FireTrigger("OnSwitchStage");
    pending->LaunchGame();
    if (switching) FireTrigger("OnSwitchedStageStarted");
    return true;
}

}  // namespace zk
