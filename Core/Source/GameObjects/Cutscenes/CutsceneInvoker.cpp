// CCutsceneInvoker: class definition, set-up, the step lookups, the skip
// button and the input it takes while it plays.
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"

#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneElement.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCutsceneInvoker, CWidget, 0)

namespace {

const char* const kEventLists[] = {"OnStepForward", "OnSkip", "OnFinished", "OnScenarioPlay", "OnScenarioEnd",
                                   "OnCutscenePlay"};

}  // namespace

bool CCutsceneInvoker::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCutsceneInvoker;
    FieldTable<C> fields(type);
    fields.Plain("", "Scenarios", kFieldDropDown).DropDown(&ClassDropDownOf<CInvokeCutsceneAction>);
    fields.Field("Step Forward On Scenario End", &C::m_StepForwardOnScenarioEnd);
    fields.Field("Step Forward On Click", &C::m_StepForwardOnClick);
    fields.Field("Show blackbars", &C::m_ShowBlackbars);
    fields.Field("Hide blackbars", &C::m_HideBlackbars, 0).DropDown(nullptr).Flags(kFieldNamedValues);
    fields.Field("Delayed Start", &C::m_DelayedStart)
        .Description("Cutscene will be started after end of 'Show Blackbars' scenario");
    fields.Field("Show skip", &C::m_ShowSkip);
    fields.Field("Custom skip button", &C::m_CustomSkipButton);
    fields.Field("Skip Auto Save", &C::m_SkipAutoSave);
    fields.Field("Perform Unzoom", &C::m_PerformUnzoom)
        .Description(
            "If set to true, any zoom (e.g. pinch) will be reseted before start of cutscene, this zoom is not "
            "restored after end. Zooming will be blocked during cutscene");
    fields.Field("Skip on back button", &C::m_SkipOnBackButton);
    fields.Field("Cutscene zoom rectangle", &C::m_ZoomRectangle);
    fields.Field("Steps count", &C::m_StepsCount, 0).Flags(kFieldFlag1);
    fields.Field("Original Parent", &C::m_OriginalParent, 0).Flags(kFieldFlag1);
    fields.Field("Already played", &C::m_AlreadyPlayed, 0).Flags(kFieldFlag1);
    for (const char* name : kEventLists)
        fields.Plain("Events", name, kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    DeclareTrigger<void (*)()>(type, "OnCutscenePlay");
    DeclareTrigger<void (*)()>(type, "OnFinished");
    DeclareFunction(type, "ScenarioFinished", &C::ScenarioFinished);
    DeclareFunction(type, "SkipCutscene", &C::SkipCutscene, kFunctionTextCallable);
    DeclareFunction(type, "PlayCutscene", &C::PlayCutscene, kFunctionTextCallable);
    DeclareFunction(type, "DoStop", &C::DoStop, kFunctionTextCallable);
    DeclareFunction(type, "DoStart", &C::DoStart, kFunctionTextCallable);
    return true;
}

CCutsceneInvoker::~CCutsceneInvoker() = default;

// --- Set-up ---

void CCutsceneInvoker::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) SetupInvoker();
}

void CCutsceneInvoker::OnLoad() {
    CWidget::OnLoad();
    SetupInvoker();
}

void CCutsceneInvoker::SetupInvoker() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsEditorMode()) return;
    const float* resolution = GetProjectNativeResolution();
    SetWidth(resolution[0]);
    SetHeight(resolution[1]);
    SetPivot(vec2{0.0f, 0.0f});
    vec2 origin{0.0f, 0.0f};
    if (std::shared_ptr<CBaseScene2D> scene = FindParentScene()) origin = scene->SceneToScreen(origin);
    SetPositionAbsolute(origin);
    std::shared_ptr<IHierarchyObjectCollection> steps = CollectGroupObjects(GetObjectSelf(), "Scenarios");
    const int count = steps ? steps->GetCount() : 0;
    for (int index = 0; index < count; ++index)
        if (auto action = HierarchyObjectAs<CInvokeCutsceneAction>(steps->GetObject(index)))
            m_Scenarios.emplace_back(action);
}

// --- Steps ---

std::shared_ptr<CInvokeCutsceneAction> CCutsceneInvoker::GetStepAction(uint32_t index) const {
    return index < m_Scenarios.size() ? m_Scenarios[index].lock() : nullptr;
}

std::shared_ptr<CActionLogic> CCutsceneInvoker::GetScenarioAction(uint32_t index) const {
    return GetStepAction(index);
}

bool CCutsceneInvoker::IsStepValid(uint32_t index) const {
    std::shared_ptr<CInvokeCutsceneAction> action = GetStepAction(index);
    return action && action->CheckConditions();
}

std::shared_ptr<CCutsceneElement> CCutsceneInvoker::GetCutsceneElement(uint32_t index) const {
    std::shared_ptr<CInvokeCutsceneAction> action = GetStepAction(index);
    if (!action) return nullptr;
    std::shared_ptr<CPanel> panel = action->GetMoviePanel();
    std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(action->m_Target.lock());
    if (!panel && !scenario) return nullptr;
    return std::make_shared<CCutsceneElement>(panel, scenario, action->m_TreatAsFullScreenElement);
}

// --- Skip button and input filter ---

std::shared_ptr<CWidget> CCutsceneInvoker::GetSkipButton() const {
    if (std::shared_ptr<CWidget> custom = m_CustomSkipButton.lock()) return custom;
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    return hud ? hud->GetCutsceneSkipButton() : nullptr;
}

bool CCutsceneInvoker::IsCustomSkipButtonVisible() const {
    std::shared_ptr<CWidget> button = m_CustomSkipButton.lock();
    return button && button->IsVisible();
}

void CCutsceneInvoker::UpdateSkipButton(bool on) {
    std::shared_ptr<CWidget> button = GetSkipButton();
    if (!button) return;
    if (on && m_ShowSkip) {
        button->ConnectUniqueTriggerTo("OnClick", GetSelf(), "SkipCutscene");
        button->Show();
    } else {
        button->ClearTriggerConnections("OnClick");
        button->Hide();
    }
}

void CCutsceneInvoker::SetShowSkip(bool show) {
    if (m_ShowSkip == show) return;
    m_ShowSkip = show;
    FireTrigger("OnAccessChanged");
    UpdateSkipButton(show);
}

void CCutsceneInvoker::SetCutsceneInputFilter(bool on) {
    IMorl* core = GetCore();
    std::shared_ptr<IInput> input = core ? core->GetInput() : nullptr;
    if (!input) input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    IActiveWidgetsFilter* filter = manager ? manager->GetActiveWidgetsFilter() : nullptr;
    if (!filter) return;
    filter->ClearFilter(FilterCutscene);
    if (!on) return;
    filter->AddBlockedClass("CWidget", FilterCutscene);
    filter->AddActiveWidget(rtti_pointer_cast<CWidget>(GetSelf()), FilterCutscene);
    if (std::shared_ptr<CWidget> button = GetSkipButton()) filter->AddActiveWidget(button, FilterCutscene);
}

// --- Drawing ---

void CCutsceneInvoker::RefreshGfx(bool force) {
    if (m_Playing)
        if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer())
            if (std::shared_ptr<CCutsceneElement> element = GetCurrentElement()) {
                uint32_t layer = 0;
                uint32_t order = 0;
                if (element->GetFullScreenOccluder(layer, order)) renderer->AdvanceOrderWatermark(layer, order);
            }
    CWidget::RefreshGfx(force);
}

// --- Input ---

bool CCutsceneInvoker::IsBusy(float& remainingTime) {
    if (m_Playing) return true;
    return CWidget::IsBusy(remainingTime);
}

void CCutsceneInvoker::FastForward() {
    CWidget::FastForward();
    if (m_Playing) SkipCutscene();
}

int32_t CCutsceneInvoker::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers,
                                                  int32_t /*type*/) {
    constexpr int32_t kActivate = 0, kDeactivate = 1, kCutsceneContext = 4;
    triggers.emplace_back(kActivate, "OnCutscenePlay");
    triggers.emplace_back(kDeactivate, "OnFinished");
    return kCutsceneContext;
}

void CCutsceneInvoker::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    if (!m_Playing || (kind != 0 && kind != 3) || !m_StepForwardOnClick) return;
    if (!m_Started) DoStart();
    StepForward();
}

void CCutsceneInvoker::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    if (!m_Playing) return;
    if (m_ShowSkip) actions.push_back(kGamepadSkip);
    if (m_StepForwardOnClick) actions.push_back(kGamepadStep);
}

bool CCutsceneInvoker::OnGamepadAction(int32_t action) {
    if (!m_Playing) return false;
    if (action == kGamepadSkip) {
        SkipCutscene();
        return true;
    }
    if (action == kGamepadStep) {
        StepForward();
        return true;
    }
    return false;
}

}  // namespace zk
