// CZoomContent: its declaration, the expiry counter, the word to its logic
// objects and to the game's features when it shows and closes, its sounds,
// its graphics, the gamepad declaration and the close-button search.

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/RTTI/TypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <iterator>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomContent, CLogicObject, 0)

namespace {

// The sounds every zoom content may play; tool hierarchies declare them all.
constexpr const char* kContentSounds[] = {"Zoom_in", "Zoom_out", "Pop-Up_in_Generic", "Pop-Up_out_Generic"};

// The templates the editor offers: the zoom scene's "Zoom Templates" list,
// read when the editor asks (the zoom scene may register after this class).
std::shared_ptr<CDropDownList> ZoomTemplateChoices() {
    std::shared_ptr<CClassField> templates = CZoomScene::GetZoomTemplatesField();
    DropDownProvider provider = templates ? templates->GetDropDownProvider() : nullptr;
    return provider ? provider() : nullptr;
}

// The value names of the old "Content frame type".
std::shared_ptr<CDropDownList> ContentFrameTypeChoices() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    const char* const names[] = {"Custom", "ZoomFrame", "MiniZoomFrame", "MiniHO", "None"};
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(names)); ++i) list->AddIntItem(i, names[i]);
    return list;
}

// The content's events, in their order, with the editor's texts.
struct SContentEvent {
    const char* name;
    const char* description;
};
constexpr SContentEvent kContentEvents[] = {
    {"OnExpired", "This event has been moved to ZoomSwitcher::OnContentExpired. Please move all events there."},
    {zoom_names::kOnShow, "Called at start of show animation."},
    {zoom_names::kOnFirstShow,
     "Called at start of show animation when showing first zoom.< br />OnShow is also called is this "
     "situation.<br />Note: OnShow is called before this event."},
    {zoom_names::kOnHiding,
     "Called at start of hide animation.<br />Important notes:<br /> This event is called only when closing zoom "
     "which is NOT expired.<br /> Please do not place gameplay logic here."},
    {zoom_names::kOnHide,
     "Called after end of hide animation.<br />Important notes:<br /> This event is called only when closing zoom "
     "which is NOT expired.<br /> Please do not place gameplay logic here."},
    {zoom_names::kOnHidingExpired,
     "Called at start of hide animation.<br />Important notes:<br /> This event is called only when closing "
     "already expired zoom.<br /> Please do not place gameplay logic here, use ZoomSwitcher::OnContentExpired "
     "instead."},
    {zoom_names::kOnHideExpired,
     "Called after end of hide animation.<br />Important notes:<br /> This event is called only when closing "
     "already expired zoom.<br /> Please do not place gameplay logic here, use ZoomSwitcher::OnContentExpired "
     "instead."},
};

constexpr const char* kContentTriggers[] = {"AfterShow", zoom_names::kOnHiding, "OnExpired", zoom_names::kOnHideExpired,
                                            zoom_names::kOnHidingExpired};

// The widgets below the root (the root too, were it one) of the registered
// class, depth first; none when the class is not registered.
std::vector<std::shared_ptr<CWidget>> WidgetsOfClass(CHierarchyObject& root, const char* className) {
    std::vector<std::shared_ptr<CWidget>> widgets;
    ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    if (!type) return widgets;
    std::shared_ptr<IHierarchyObjectCollection> found = root.CollectChildren(type);
    for (int i = 0; found && i < found->GetCount(); ++i)
        if (std::shared_ptr<CWidget> widget = CWidget::Cast(found->GetObject(i))) widgets.push_back(widget);
    return widgets;
}

std::shared_ptr<CWidget> FirstVisible(const std::vector<std::shared_ptr<CWidget>>& widgets) {
    for (const std::shared_ptr<CWidget>& widget : widgets)
        if (widget->IsVisible()) return widget;
    return nullptr;
}

}  // namespace

bool CZoomContent::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CZoomContent;
    FieldTable<C> fields(type);
    fields.Category("ZoomContent");
    fields.Field("Content Node", &C::m_ContentNode)
        .Description("The node where the content of a Zoom will be displayed.");
    fields.Field(zoom_names::kExpiredCounter, &C::m_ExpiredCounter)
        .Description(
            "When this value reaches 0, the Zoom will be closed and deactivated automatically. This value can be "
            "decremented using actions.");
    fields.Field("Position Offset", &C::m_PositionOffset)
        .Description("An offset applied to default Zoom position for this ZoomContent object.");
    fields.Bit("Shown", &C::m_BoolFields, kShownBit);
    fields.Field("Content template", &C::m_ContentTemplate, kFieldDropDown)
        .DropDown(&ZoomTemplateChoices)
        .Description(
            "Zoom template used to display this zoom content.<br /> Note: Templates are implemented using ZoomFrame "
            "objects (Previously called: ZoomContentNode).");
    fields.Field("Content frame", "Content frame type", &C::m_ContentFrameType, kFieldNamedValues)
        .DropDown(&ContentFrameTypeChoices);
    fields.Field("HO zoom", &C::m_HOZoom);
    for (const SContentEvent& event : kContentEvents)
        fields.Plain("Events", event.name, kFieldDropDown)
            .DropDown(&ActionClassDropDownProvider)
            .Description(event.description);
    fields.Category("");

    DeclareFunction(type, "DecExpiredCounter", &C::DecExpiredCounter);
    for (const char* trigger : kContentTriggers) DeclareTrigger<void (*)()>(type, trigger);
    // The zoom scene fires "OnHide" at the end of a normal close; declared
    // after the others so that an opening zoom switcher can connect to it.
    DeclareTrigger<void (*)()>(type, zoom_names::kOnHide);
    return true;
}

CZoomContent::CZoomContent() noexcept = default;

// --- Expiry ---

void CZoomContent::DecExpiredCounter() {
    constexpr const char* kFunction = "zk::CZoomContent::DecExpiredCounter";
    if (m_ExpiredCounter <= 0) return;
    --m_ExpiredCounter;
    LogWarning(__FILE__, __LINE__, kFunction, 0, "DecExpiredCounter: %i", m_ExpiredCounter);
    if (m_ExpiredCounter != 0) return;
    LogWarning(__FILE__, __LINE__, kFunction, 0, "Try to hide zoom");
    Hide();
    FireActions("OnExpired");
    FireTrigger("OnExpired");
}

void CZoomContent::FakeDecExpiredCounter() {
    if (m_ExpiredCounter != 1) return;
    FireActions("OnExpired");
    FireTrigger("OnExpired");
}

void CZoomContent::Expire() {
    if (m_ExpiredCounter <= 0) return;
    m_ExpiredCounter = 1;
    DecExpiredCounter();
}

// --- Notifications ---

bool CZoomContent::NotifyChildren(bool shown) {
    // The content comes first; its own handlers are the logic object's.
    std::vector<std::shared_ptr<CLogicObject>> objects;
    CollectDescendants(objects);
    for (const std::shared_ptr<CLogicObject>& object : objects) {
        if (shown)
            object->OnZoomShowed();
        else
            object->OnZoomClosed();
    }
    return !objects.empty();
}

void CZoomContent::NotifyZoomChanged(bool closing) {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) project = GetCurrentProject();
    if (!project) return;
    CProjectParticipants::ForEach(
        [&](CProjectParticipant& participant) { participant.OnZoomChanged(*project, closing); });
}

void CZoomContent::NotifyShown() {
    NotifyChildren(true);
    NotifyZoomChanged(false);
}

void CZoomContent::NotifyHiding() { NotifyZoomChanged(true); }

void CZoomContent::NotifyHidden() {
    NotifyChildren(false);
    NotifyZoomChanged(false);
}

void CZoomContent::PlayCloseSound() { PlayMechanicsSound(m_CloseSound); }

bool CZoomContent::ContainsHOInstance() {
    ClassTypeInfoPtr instance = CRTTISystem::FindType("CHOInstance", false);
    if (!instance) return false;
    std::shared_ptr<IHierarchyObjectCollection> found = CollectChildren(instance);
    return found && found->GetCount() > 0;
}

// --- Visibility, input and the open zoom ---

bool CZoomContent::IsVisible() { return m_AssumeOpen || CLogicObject::IsVisible(); }

bool CZoomContent::IsEnabled() { return m_AssumeOpen || CLogicObject::IsEnabled(); }

bool CZoomContent::IsInputEnabled() { return m_AssumeOpen || CLogicObject::IsInputEnabled(); }

bool CZoomContent::IsOpenedZoom() { return CZoomScene::GetOpenedZoomContent().get() == this; }

// --- Graphics ---

void CZoomContent::OnVisibilityChange() {
    CLogicObject::OnVisibilityChange();
    if (!m_GraphicsFollowVisibility) return;
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->AreResourcesLoaded()) return;
    if (IsVisible())
        CLogicObject::LoadResources();
    else
        CLogicObject::UnloadResources();
}

void CZoomContent::LoadResources() {
    const std::string sampleName = GetClassName() + "::LoadResources";
    Profiler::ScopedSample sample(sampleName.c_str());
    // A content whose images follow its visibility loads them when it shows.
    if (m_GraphicsFollowVisibility && !IsVisible()) return;
    CLogicObject::LoadResources();
}

// --- Life cycle ---

void CZoomContent::OnCreate(bool loading) {
    CLogicObject::OnCreate(loading);
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsToolHierarchy()) return;
    for (const char* sound : kContentSounds) RegisterMechanicsSound(sound);
}

void CZoomContent::OnLoad() {
    if (m_ContentTemplate.IsEmpty()) ConvertFrameType();
    CLogicObject::OnLoad();
}

int32_t CZoomContent::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers,
                                              int32_t /*type*/) {
    constexpr int32_t kActivate = 0, kDeactivate = 1, kContentContext = 1;
    triggers.emplace_back(kActivate, "AfterShow");
    triggers.emplace_back(kDeactivate, zoom_names::kOnHiding);
    return kContentContext;
}

// --- The close button ---

std::shared_ptr<CWidget> CZoomContent::GetCloseButton() {
    return m_ZoomFrame ? SearchCloseButton(m_ZoomFrame) : nullptr;
}

std::shared_ptr<CWidget> CZoomContent::SearchCloseButton(const std::shared_ptr<CHierarchyObject>& root) {
    if (!root) return nullptr;
    const std::vector<std::shared_ptr<CWidget>> closeButtons = WidgetsOfClass(*root, "CZoomCloseButton");
    if (closeButtons.size() == 1) return closeButtons.front();
    if (closeButtons.size() > 1)
        if (std::shared_ptr<CWidget> visible = FirstVisible(closeButtons)) return visible;
    LogWarning(__FILE__, __LINE__, "zk::CZoomContent::SearchCloseButton", 0,
               "ZoomContent failed to find proper CZoomCloseButton object, it will try legacy functionality to find "
               "CImageButton!");
    // Frames made before the close button know image buttons and buttons.
    std::vector<std::shared_ptr<CWidget>> buttons = WidgetsOfClass(*root, "CImageButton");
    if (buttons.empty()) buttons = WidgetsOfClass(*root, "CButton");
    if (buttons.empty()) return nullptr;
    if (buttons.size() == 1) return buttons.front();
    std::shared_ptr<CWidget> visible = FirstVisible(buttons);
    return visible ? visible : buttons.front();
}

}  // namespace zk
