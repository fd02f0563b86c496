// Classes: CGameMap, CGameMapPointer
// The map's declaration, loading, entering and leaving, the frame (hint
// refreshes within the budget, the show and hide transition) and the hint
// rate.

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/GameObjects/Map/GameMapPMWraper.h"
#include "Core/Source/GameObjects/Map/GameSubMap.h"
#include "Core/Source/GameObjects/Map/MapNames.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Visual/ProgressControler.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMap, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CGameMapPointer, CHierarchyObject, 0)

namespace {

float& HintPerFrame() {
    static float rate = 1.0f;
    return rate;
}

bool& HintEvaluationEnabled() {
    static bool enabled = true;
    return enabled;
}

// The map's events: designers list actions under them.
const char* const kMapEvents[] = {"Map Hint Action",           map_names::kShowEndAction,   map_names::kHideEndAction,
                                  map_names::kShowStartAction, map_names::kHideStartAction, "OnRemoveMeHideRequest"};

std::shared_ptr<CWidgetsInputManager> WidgetsInput(IMorl* root) {
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    if (!input) input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

// The marker pictures, the render queue, the cursors and the hover.
void DeclareMapLooks(FieldTable<CGameMap>& fields) {
    using C = CGameMap;
    fields.Field("Action Available Texture", &C::m_ActionAvailableTexture, kFieldResourceName)
        .FileFilter(kImageFileFilter);
    fields.Field("You Are Here Texture", &C::m_YouAreHereTexture, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Sub-Location Available Texture", &C::m_SubLocationAvailableTexture, kFieldResourceName)
        .FileFilter(kImageFileFilter);
    fields.Field("Location Locked Texture", &C::m_LocationLockedTexture, kFieldResourceName)
        .FileFilter(kImageFileFilter)
        .Description(
            "If set this will be display location locked marker similar to YouAreHere and ActionAvailable markers.");
    fields.Field("Render queue", &C::m_RenderQueue)
        .Description(
            "Define render texture's priority. Lower index position in vector means lower priority. All textures "
            "whose depth has not been defined will be added to the bottom of queue (lowest priority).");
    fields.Field("Map Cursor Type", &C::m_MapCursorType, kFieldNamedValues);
    fields.Field("Locked Location Cursor Type", &C::m_LockedLocationCursorType, kFieldNamedValues);
    fields.Field("Locked Macro-Location Cursor Type", &C::m_LockedMacroLocationCursorType, kFieldNamedValues);
    fields.Field("Mouse Over Fade Time", &C::m_MouseOverFadeTime);
    fields.Field("Action Available Offset", &C::m_ActionAvailableOffset);
    fields.Field(map_names::kYouAreHereOffset, &C::m_YouAreHereOffset);
    fields.Field("Sub-Location Available Offset", &C::m_SubLocationAvailableOffset);
    fields.Field("Location Locked Offset", &C::m_LocationLockedOffset);
    fields.Field("Action Available Size", &C::m_ActionAvailableSize)
        .Description("Specify size for icons showing avaliable actions");
    fields.Field("You Are Here Size", &C::m_YouAreHereSize);
    fields.Field("Sub-Location Available Size", &C::m_SubLocationAvailableSize);
    fields.Field("Location Locked Size", &C::m_LocationLockedSize);
    fields.Field("Mouse Over End Scale", &C::m_MouseOverEndScale);
}

// The travel, the map's switches, the hints, the transition and the state.
void DeclareMapRules(FieldTable<CGameMap>& fields) {
    using C = CGameMap;
    fields.Field("Travel Button Reference", &C::m_TravelButtonReference);
    fields.Field("Travel Switcher Reference", &C::m_TravelSwitcherReference);
    fields.Field("Main Switcher Reference", &C::m_MainSwitcherReference);
    fields.Field("Auto Show Connections", &C::m_AutoShowConnections);
    fields.Field("Hide On Enter", &C::m_HideOnEnter);
    fields.Field("Hide On Load", &C::m_HideOnLoad);
    fields.Field("Use Hints", &C::m_UseHints);
    fields.Field("Use Location Locked Cursor", &C::m_UseLocationLockedCursor);
    fields.Field("Show Over Effect On Locked Locations", &C::m_ShowOverEffectOnLockedLocations);
    fields.Field("Progress Controler", &C::m_ProgressControler);
    fields.Field("Progress target", &C::m_ProgressTarget);
    fields.Field("Show Map button", &C::m_ShowMapButton);
    fields.Field("Map Click Action Type", &C::m_MapClickActionType, kFieldNamedValues);
    fields.Field("Macro Click Action Type", &C::m_MacroClickActionType, kFieldNamedValues);
    fields.Field("Travel Method", &C::m_TravelMethod, kFieldNamedValues);
    fields.Field("Last Visited", &C::m_LastVisited, kFieldFlag1);
    fields.Field("Map Visible", &C::m_MapVisible, kFieldFlag1);
    for (const char* event : kMapEvents)
        fields.Plain("Events", event, kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
}

}  // namespace

CGameMap::CGameMap() = default;
CGameMap::~CGameMap() = default;

bool CGameMap::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGameMap> fields(type);
    DeclareMapLooks(fields);
    DeclareMapRules(fields);
    DeclareTrigger<void (*)()>(type, map_names::kShowStartAction);
    DeclareTrigger<void (*)()>(type, map_names::kHideStartAction);
    // "SetHPS" is both the console's short name and its help text.
    SetFunctionDescription(
        SetFunctionAlias(DeclareFunction(type, "SetHintPerFrame", &CGameMap::SetHintPerFrame, kFunctionTextCallable),
                         "SetHPS"),
        "SetHPS");
    DeclareFunction(type, "RefreshMap", &CGameMap::RefreshMap);
    DeclareFunction(type, "HideMap", &CGameMap::HideMap);
    return true;
}

bool CGameMapPointer::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGameMapPointer> fields(type);
    fields.Field("Game Map", &CGameMapPointer::m_GameMap);
    return true;
}

void CGameMap::OnLoad() {
    CHierarchyObject::OnLoad();
    if (IsInToolHierarchy()) {
        // The tools show the transition on the map itself unless told where.
        if (!m_ProgressTarget.lock()) m_ProgressTarget = GetSelf();
        return;
    }
    m_Locations.clear();
    m_MacroLocations.clear();
    m_SubMaps.clear();
    m_Connectors.clear();
    CollectDescendants(m_SubMaps);
    CollectDescendants(m_Locations);
    CollectDescendants(m_MacroLocations);
    CollectDescendants(m_Connectors);
    CompleteRenderQueue();
}

void CGameMap::CompleteRenderQueue() {
    std::vector<std::string> gathered;
    for (const std::shared_ptr<CGameMapLocation>& location : m_Locations) location->GatherMapTextures(gathered);
    for (const std::shared_ptr<CGameMapMacroLocation>& macro : m_MacroLocations) macro->GatherMapTextures(gathered);
    // The markers draw over every location's own pictures.
    for (const std::string* marker :
         {&m_ActionAvailableTexture, &m_YouAreHereTexture, &m_SubLocationAvailableTexture, &m_LocationLockedTexture})
        gathered.push_back(*marker);
    for (const std::string& name : gathered)
        if (!name.empty() && std::find(m_RenderQueue.begin(), m_RenderQueue.end(), name) == m_RenderQueue.end())
            m_RenderQueue.push_back(name);
}

int32_t CGameMap::GetRenderQueueIndex(const std::string& textureName) const {
    if (textureName.empty()) return -1;
    auto found = std::find(m_RenderQueue.begin(), m_RenderQueue.end(), textureName);
    return found == m_RenderQueue.end() ? -1 : static_cast<int32_t>(found - m_RenderQueue.begin());
}

void CGameMap::EnterLocation() {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    if (m_SwitchersPending) {
        for (const std::shared_ptr<CGameMapLocation>& location : m_Locations) location->GatherSwitchers();
        m_SwitchersPending = false;
    }
    if (!m_ProfileMonitor) m_ProfileMonitor = std::make_shared<CGameMapPMWraper>();
    m_ProfileMonitor->SetMap(rtti_pointer_cast<CGameMap>(keepAlive));
    if (std::shared_ptr<CWidgetsInputManager> widgets = WidgetsInput(GetCore()))
        widgets->AddInputListener(rtti_pointer_cast<CHierarchyObject>(keepAlive), {EGestureType::FirstTouch});
    if (m_HideOnEnter || (m_HideOnLoad && !m_HiddenOnce)) {
        HideMap(true);
        m_HiddenOnce = true;
    }
    if (std::shared_ptr<IProfileManager> profiles = GetProfileManager()) profiles->AddMonitor(m_ProfileMonitor);
    if (std::shared_ptr<CGameMapLocation> current = m_LastVisited.lock()) {
        current->SetCurrent(true);
        current->OnVisibilityChange();
    }
}

void CGameMap::LeaveLocation() {
    if (std::shared_ptr<CWidgetsInputManager> widgets = WidgetsInput(GetCore()))
        widgets->RemoveInputListener(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
    if (!m_ProfileMonitor) return;
    if (std::shared_ptr<IProfileManager> profiles = GetProfileManager()) profiles->RemoveMonitor(m_ProfileMonitor);
    m_ProfileMonitor->SetMap({});
}

void CGameMap::Uninitialize() {
    m_Locations.clear();
    m_MacroLocations.clear();
    m_Connectors.clear();
    m_SubMaps.clear();
    CHierarchyObject::Uninitialize();
}

void CGameMap::Update(float timeStep) {
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    CHierarchyObject::Update(timeStep);
    if (IsInToolHierarchy()) return;
    RefreshHintsWithinBudget();
    if (m_TransitionSpeed == 0.0f) return;
    m_Progress += m_TransitionSpeed * timeStep;
    if ((m_TransitionSpeed < 0.0f && m_Progress <= 0.0f) || (m_TransitionSpeed > 0.0f && m_Progress >= 1.0f))
        FinishTransition();
    else
        PassProgress();
}

void CGameMap::RefreshHintsWithinBudget() {
    // Each frame visits each location at most once and refreshes at most as
    // many dirty ones as the budget holds whole units.
    const size_t count = m_Locations.size();
    for (size_t i = 0; m_HintRefreshBudget >= 1.0f && i < count; ++i) {
        if (m_HintRefreshCursor >= count) m_HintRefreshCursor = 0;
        const std::shared_ptr<CGameMapLocation> location = m_Locations[m_HintRefreshCursor++];
        if (!location->IsHintStateDirty()) continue;
        location->UpdateHintState();
        m_HintRefreshBudget -= 1.0f;
    }
    const float rate = GetHintPerFrame();
    if (m_HintRefreshBudget < rate || m_HintRefreshBudget < 1.0f) m_HintRefreshBudget += rate;
}

bool CGameMap::IsBusy(float& remainingTime) {
    if (m_TransitionSpeed == 0.0f) return false;
    const float left = m_TransitionSpeed > 0.0f ? 1.0f - m_Progress : m_Progress;
    remainingTime = std::max(0.0f, left / std::abs(m_TransitionSpeed));
    return true;
}

void CGameMap::FastForward() {
    if (m_TransitionSpeed == 0.0f) return;
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    FinishTransition();
}

void CGameMap::FinishTransition() {
    const bool hiding = m_TransitionSpeed < 0.0f;
    m_TransitionSpeed = 0.0f;
    m_Progress = hiding ? 0.0f : 1.0f;
    FireActions(hiding ? map_names::kHideEndAction : map_names::kShowEndAction);
    PassProgress();
}

void CGameMap::PassProgress() {
    std::shared_ptr<CProgressControler> controler = m_ProgressControler.lock();
    if (!controler) return;
    std::shared_ptr<CHierarchyObject> target = m_ProgressTarget.lock();
    controler->SetProgress(m_Progress, target ? target->GetObjectSelf() : nullptr);
}

void CGameMap::OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    // A location ends its touch hover when the touch landed elsewhere.
    const std::vector<std::shared_ptr<CGameMapLocation>> locations = m_Locations;
    const std::vector<std::shared_ptr<CGameMapMacroLocation>> macros = m_MacroLocations;
    for (const std::shared_ptr<CGameMapLocation>& location : locations) location->OnGesturePerformed(object, info);
    for (const std::shared_ptr<CGameMapMacroLocation>& macro : macros) macro->OnGesturePerformed(object, info);
}

int32_t CGameMap::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t) {
    // Gamepad navigation of the map is active while the map is shown.
    triggers.emplace_back(0, map_names::kShowStartAction);
    triggers.emplace_back(1, map_names::kHideStartAction);
    return kGamepadInputType;
}

void CGameMap::SetHintPerFrame(float rate) {
    // Written so that a value that is not a number (a console typo) takes
    // the lower bound.
    if (!(rate >= kMinHintPerFrame)) rate = kMinHintPerFrame;
    HintPerFrame() = std::min(rate, kMaxHintPerFrame);
}

float CGameMap::GetHintPerFrame() { return HintPerFrame(); }
void CGameMap::SetHintEvaluationEnabled(bool enabled) { HintEvaluationEnabled() = enabled; }
bool CGameMap::IsHintEvaluationEnabled() { return HintEvaluationEnabled(); }

}  // namespace zk
