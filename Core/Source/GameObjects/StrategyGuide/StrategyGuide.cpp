// CStrategyGuide: the class definition, the location entry that builds the
// pages, the navigation buttons' connections and the flick gesture.

#include "Core/Source/GameObjects/StrategyGuide/StrategyGuide.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/StrategyGuide/StrategyGuidePage.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/BitsAndCurves.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStrategyGuide, CPanel, 0)

namespace {

constexpr int32_t kFlickLeft = 0;
constexpr int32_t kFlickRight = 1;

std::shared_ptr<CWidgetsInputManager> GuideWidgetsInput() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

}  // namespace

const std::string& CStrategyGuide::ChaptersAvailableConditionsName() {
    static const std::string name = "Chapters Available Conditions";
    return name;
}

const std::string& CStrategyGuide::OnChapterNotAvailableName() {
    static const std::string name = "OnChapterNotAvailable";
    return name;
}

CStrategyGuide::~CStrategyGuide() = default;

bool CStrategyGuide::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CStrategyGuide;
    FieldTable<C> fields(type);
    fields.Field("Page Number Label", &C::m_PageNumberLabel);
    fields.Field("Prev Page Widget", &C::m_PrevPageWidget);
    fields.Field("Next Page Widget", &C::m_NextPageWidget);
    fields.Field("Back To Table Of Content Widget", &C::m_BackToTableWidget);
    fields.Field("Table Of Contents Page", &C::m_TableOfContents);
    fields.Field("Template Page", &C::m_TemplatePage);
    fields.Field("Page Fade Time", &C::m_PageFadeTime);
    fields.Field("Button Fade Time", &C::m_ButtonFadeTime);
    fields.Field("Use Flick Gesture", &C::m_UseFlickGesture);
    fields.Field("Display Total Page Count", &C::m_DisplayTotalPageCount)
        .Description(
            "If set to true, label will add page count to displayed information. \n"
            "Format: PageNumber<Page Count Divider>PageCount");
    fields.Field("Page Count Divider", &C::m_PageCountDivider)
        .Description(
            "Custom divider string used when displaying PageCount.\n"
            " Default: ' / ' ");
    fields.Plain("", ChaptersAvailableConditionsName().c_str(), kFieldDropDown)
        .DropDown(&ConditionClassDropDownProvider)
        .Description("");
    fields.Plain("Events", OnChapterNotAvailableName().c_str(), kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Description("");
    DeclareFunction(type, "OnNextWidgetClick", &C::OnNextWidgetClick);
    DeclareFunction(type, "OnPrevWidgetClick", &C::OnPrevWidgetClick);
    DeclareFunction(type, "OnBackToTableWidgetClick", &C::OnBackToTableWidgetClick);
    return true;
}

std::shared_ptr<CStrategyGuidePage> CStrategyGuide::GetPageInstance(int index) const {
    if (index < 0 || index > 1) return nullptr;
    return m_PageInstances[index].lock();
}

void CStrategyGuide::OnLoad() {
    CPanel::OnLoad();
    if (IsEditorMode()) return;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (std::shared_ptr<CWidget> prev = m_PrevPageWidget.lock())
        prev->ConnectUniqueTriggerTo("OnClick", self, "OnPrevWidgetClick");
    if (std::shared_ptr<CWidget> next = m_NextPageWidget.lock())
        next->ConnectUniqueTriggerTo("OnClick", self, "OnNextWidgetClick");
    if (std::shared_ptr<CWidget> back = m_BackToTableWidget.lock())
        back->ConnectUniqueTriggerTo("OnClick", self, "OnBackToTableWidgetClick");
}

void CStrategyGuide::EnterLocation() {
    CPanel::EnterLocation();
    if (IsFirstEnter()) {
        BuildStrategyGuide();
        ShowPage(m_CurrentPageIndex, true);
    }
    if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->ReportOpenStrategyGuide();
    if (IsVisible()) RegisterFlickListener(true);
}

void CStrategyGuide::LeaveLocation() {
    CPanel::LeaveLocation();
    UnregisterFlickListener();
}

void CStrategyGuide::Uninitialize() {
    CPanel::Uninitialize();
    UnregisterFlickListener();
}

void CStrategyGuide::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (!IsEditorMode() && m_FlickListenerWanted && !m_FlickListenerRegistered) RegisterFlickListener(false);
}

void CStrategyGuide::OnVisibilityChange() {
    CPanel::OnVisibilityChange();
    if (IsVisible())
        RegisterFlickListener(true);
    else
        UnregisterFlickListener();
}

void CStrategyGuide::Show(const SEventCallInfo& info) {
    CPanel::Show(info);
    RegisterFlickListener(true);
}

void CStrategyGuide::Show() {
    CPanel::Show();
    RegisterFlickListener(true);
}

void CStrategyGuide::Hide() {
    CPanel::Hide();
    UnregisterFlickListener();
}

void CStrategyGuide::RegisterFlickListener(bool deferred) {
    if (!m_UseFlickGesture) return;
    m_FlickListenerWanted = true;
    if (deferred || m_FlickListenerRegistered || IsEditorMode()) return;
    std::shared_ptr<CWidgetsInputManager> widgets = GuideWidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!widgets || !self) return;
    widgets->AddInputListener(self, {EGestureType::Flick});
    m_FlickListenerRegistered = true;
}

void CStrategyGuide::UnregisterFlickListener() {
    m_FlickListenerWanted = false;
    if (!m_FlickListenerRegistered) return;
    m_FlickListenerRegistered = false;
    std::shared_ptr<CWidgetsInputManager> widgets = GuideWidgetsInput();
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (widgets && self) widgets->RemoveInputListener(self);
}

void CStrategyGuide::OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    if (!info || IsNoInput() || !IsVisible() || !IsEnabled() || object) return;
    if (info->GestureType != EGestureType::Flick || !HitTest(info->Position)) return;
    switch (VectorToDirection(static_cast<SFlickGestureEventInfo*>(info)->Velocity)) {
        case kFlickRight:
            ShowPage(m_CurrentPageIndex - 1u, false);
            break;
        case kFlickLeft:
            ShowPage(m_CurrentPageIndex + 1u, false);
            break;
        default:
            break;
    }
}

}  // namespace zk
