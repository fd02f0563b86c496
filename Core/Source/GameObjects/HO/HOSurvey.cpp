// CHOSurvey: its fields, the load, entering a location, the click count,
// the dialog for a clicked hidden object and the logged answer.
#include "Core/Source/GameObjects/HO/HOSurvey.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HOSurveyLog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOSurvey, CPanel, 0)

namespace {

constexpr const char kShowPanelMethod[] = "ShowPanel";
constexpr const char kLogSurveyMethod[] = "LogSurvey";
constexpr const char kClickTrigger[] = "OnClick";
// The engine's input code of the left mouse button.
constexpr int kLeftButtonInputCode = 1;

// The process-wide active survey; a weak link, so a survey whose map is
// unloaded is forgotten.
std::weak_ptr<CHOSurvey>& ActiveHoSurvey() {
    static std::weak_ptr<CHOSurvey> survey;
    return survey;
}

std::shared_ptr<CProject> SurveyProjectOf(const CHierarchyObject& object) {
    std::shared_ptr<CProject> project = FindOwningProject(object);
    return project ? project : GetCurrentProject();
}

template <class T>
std::shared_ptr<T> SurveyResolvedAs(const reference_ptr<CHierarchyObject>& reference) {
    std::shared_ptr<CHierarchyObject> object = reference.lock();
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

// The largest factor not above 1 with which the size fits into the room.
float SurveyFitFactor(float width, float height, float roomWidth, float roomHeight) {
    float factor = 1.0f;
    if (width > roomWidth && width > 0.0f) factor = std::min(factor, roomWidth / width);
    if (height > roomHeight && height > 0.0f) factor = std::min(factor, roomHeight / height);
    return std::max(factor, 0.0f);
}

}  // namespace

bool CHOSurvey::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOSurvey;
    FieldTable<C> fields(type);
    fields.Field("HO Image Panel", &C::m_HOImagePanel).Description("Select Panel container for HO images");
    fields.Field("HO Label", &C::m_HOLabel).Description("Select Label for HO name");
    fields.Field("HO Dialog", &C::m_HODialog).Description("Select Survey Dialog Panel");
    fields.Field("Show Survey Dialogs", &C::m_ShowSurveyDialogs)
        .Description("Turn survey dialogs after finding an item on or off");
    DeclareFunction(type, kShowPanelMethod, &C::ShowPanel, 0);
    DeclareFunction(type, kLogSurveyMethod, &C::LogSurvey, 0);
    return true;
}

std::shared_ptr<CHOSurvey> CHOSurvey::GetInstance() { return ActiveHoSurvey().lock(); }

double CHOSurvey::HierarchyTime() const {
    CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy ? static_cast<double>(hierarchy->GetTime()) : 0.0;
}

MORL_GUID CHOSurvey::HierarchyIdentity() const {
    CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy ? hierarchy->GetGuid() : MORL_GUID();
}

// --- Load ---

void CHOSurvey::OnLoad() {
    if (!m_HOImagePanel.lock() || !m_HOLabel.lock() || !m_HODialog.lock()) {
        LogError(__FILE__, __LINE__, "zk::CHOSurvey::OnLoad", 0,
                 "Required properties not set! Set: 'HO Image Panel', 'HO Label', 'HO Dialog'");
        return;
    }
    CPanel::OnLoad();
    m_Loaded = true;
    std::shared_ptr<CHOSurvey> self = rtti_pointer_cast<CHOSurvey>(GetSelf());
    ActiveHoSurvey() = self;
    if (std::shared_ptr<CProject> project = SurveyProjectOf(*this))
        m_LogFilePath = MakeSurveyLogFileName(project->GetName(), static_cast<int64_t>(std::time(nullptr)));
    std::vector<std::shared_ptr<CButton>> buttons;
    CollectDescendants(buttons);
    for (const std::shared_ptr<CButton>& button : buttons)
        button->ConnectUniqueTriggerTo(kClickTrigger, self, kLogSurveyMethod);
}

// --- Location and frame ---

void CHOSurvey::EnterLocation() {
    Profiler::ScopedSample sample("HOSurvey::EnterLocation");
    m_ClickCount = 1;
    CPanel::EnterLocation();
    m_HierarchyFileName.clear();
    // A survey without its panels stays inert: it never takes the clicks.
    if (!m_Loaded) return;
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud) return;
    if (!m_ShowSurveyDialogs) {
        RefreshSwitchers(m_PendingRefresh);
        m_PendingRefresh = false;
        return;
    }
    if (!m_ConnectedToHud) {
        // Held: the move takes the survey out of its parent's list.
        std::shared_ptr<CRttiClass> keepAlive = GetSelf();
        MoveTo(hud->GetObjectSelf());
        m_EnteredHierarchy = HierarchyIdentity();
        m_ConnectedAtTime = HierarchyTime();
        RefreshSwitchers(true);
        m_ConnectedToHud = true;
        LogMessage(__FILE__, __LINE__, "zk::CHOSurvey::EnterLocation", 0, "-> Connected Survey to HUD");
        return;
    }
    // The entry's walk meets the survey again under the HUD, before any
    // frame has run: that entry was the connection.
    const bool inEnteredHierarchy = HierarchyIdentity() == m_EnteredHierarchy;
    if (inEnteredHierarchy && HierarchyTime() == m_ConnectedAtTime) return;
    if (std::shared_ptr<CProject> project = SurveyProjectOf(*this))
        m_HierarchyFileName = project->GetHierarchyFileName(GetHierarchy());
    if (inEnteredHierarchy) {
        RefreshSwitchers(false);
        return;
    }
    AttachEventsToObjects();
    m_ReferenceTime = HierarchyTime();
}

void CHOSurvey::Update(float timeStep) {
    CPanel::Update(timeStep);
    std::shared_ptr<IInput> input = GetInput();
    if (input && input->WasKeyPressed(kLeftButtonInputCode)) ++m_ClickCount;
}

void CHOSurvey::AttachEventsToObjects() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    const ClassTypeInfoPtr itemType = CRTTISystem::FindType("CHOItemBase", false);
    if (!hierarchy || !itemType) return;
    std::shared_ptr<CRttiClass> self = GetSelf();
    std::shared_ptr<IHierarchyObjectCollection> items = hierarchy->GetObjectsOfClass(itemType);
    for (int i = 0; items && i < items->GetCount(); ++i) {
        HierarchyObjectPtr item = items->GetObject(i);
        if (item && item->ConnectUniqueTriggerTo(kClickTrigger, self, kShowPanelMethod)) continue;
        LogMessage(__FILE__, __LINE__, "zk::CHOSurvey::AttachEventsToObjects", 0,
                   "-> ERROR attaching events to HOItem");
    }
}

// --- The dialog and the answer ---

void CHOSurvey::ShowPanel(const SEventCallInfo& info) {
    std::shared_ptr<CHOItemBase> item = info.sender ? rtti_pointer_cast<CHOItemBase>(info.sender) : nullptr;
    if (!item || !item->IsItemActive() || item->IsItemFound()) return;
    m_CurrentItem = item;
    m_ItemName = item->GetName();
    // The display name is already the text to show.
    if (std::shared_ptr<CLabel> label = SurveyResolvedAs<CLabel>(m_HOLabel))
        label->SetTranslatedCaption(item->GetDisplayName());
    ShowItemPicture(*item);
    Show();
}

void CHOSurvey::ShowItemPicture(CHOItemBase& item) {
    std::shared_ptr<CPanel> panel = SurveyResolvedAs<CPanel>(m_HOImagePanel);
    if (!panel) return;
    panel->SetTextureName(item.GetTextureName());
    const float width = item.GetWidth();
    const float height = item.GetHeight();
    float factor = 1.0f;
    if (CHierarchyObject2D* room = panel->GetParent2D())
        factor = SurveyFitFactor(width, height, room->GetWidth(), room->GetHeight());
    panel->SetPosition(vec2{0.0f, 0.0f});
    panel->SetWidth(width * factor);
    panel->SetHeight(height * factor);
}

void CHOSurvey::LogSurvey(const SEventCallInfo& info) {
    // Held: the pick's events may unload maps, the survey's among them.
    std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    std::shared_ptr<CButton> button = info.sender ? rtti_pointer_cast<CButton>(info.sender) : nullptr;
    const double now = HierarchyTime();
    const auto seconds = static_cast<int64_t>(std::time(nullptr));
    // The answer's own click does not count.
    const std::string line = FormatSurveyLogLine(seconds, now, now - m_ReferenceTime, m_HierarchyFileName,
                                                 m_ItemName, button ? button->GetName() : std::string(),
                                                 m_ClickCount - 1);
    if (AppendSurveyLogLine(m_LogFilePath, line)) {
        m_ClickCount = 0;
        m_ReferenceTime = now;
    } else {
        const int error = errno;
        LogError(__FILE__, __LINE__, "zk::CHOSurvey::LogSurvey", 0, "Cannot write the survey log '%s': %s",
                 m_LogFilePath.c_str(), std::strerror(error));
    }
    // Picked whether or not the answer was written.
    if (std::shared_ptr<CHOItemBase> item = m_CurrentItem.lock()) {
        m_CurrentItem.reset();
        item->ActivateItem();
        item->PickItem();
    }
    Hide();
}

}  // namespace zk
