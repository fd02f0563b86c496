// CBasicAchievement: its fields, the state machine over Accept's verdicts,
// the event matching (general and cut-scene rules) and property changes.

#include "Core/Source/GameObjects/Achievements/Kinds/BasicAchievement.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/GameObjects/Achievements/AchievementChoices.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <initializer_list>

namespace zk {

namespace {

namespace AchState = EAchievementState;
namespace AchEvent = EAchievementEvent;
namespace AchAttribute = EAchievementEventAttribute;
namespace AchCategory = EAchievementCategory;

// The editor's choices of an enumeration: its values with their names.
template <class ToText>
std::shared_ptr<CDropDownList> EnumerationChoices(std::initializer_list<int32_t> values, ToText toText) {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    for (int32_t value : values) list->AddIntItem(value, toText(value));
    return list;
}

std::shared_ptr<CDropDownList> EventChoices() {
    return EnumerationChoices(
        {AchEvent::None, AchEvent::Enter, AchEvent::Leave, AchEvent::Start, AchEvent::Finish, AchEvent::Collect,
         AchEvent::Use, AchEvent::Invite, AchEvent::Move, AchEvent::Retry, AchEvent::Change},
        &EAchievementEvent::ToString);
}

std::shared_ptr<CDropDownList> AttributeChoices() {
    return EnumerationChoices(
        {AchAttribute::None, AchAttribute::Skip, AchAttribute::Cancel, AchAttribute::Good, AchAttribute::Wrong},
        &EAchievementEventAttribute::ToString);
}

std::shared_ptr<CDropDownList> CategoryChoices() {
    return EnumerationChoices(
        {AchCategory::Unknown, AchCategory::Achievement, AchCategory::Action, AchCategory::Friend, AchCategory::Game,
         AchCategory::HiddenObject, AchCategory::Hint, AchCategory::Item, AchCategory::Level, AchCategory::Minigame,
         AchCategory::Difficulty, AchCategory::Cutscene, AchCategory::Chapter},
        &EAchievementCategory::ToString);
}

constexpr const char* kCountField = "Count";
constexpr const char* kRepetitionCategory = "Repetition";

}  // namespace

ZK_RTTI_IMPLEMENT(CBasicAchievement, CAchievement, 0)

bool CBasicAchievement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBasicAchievement;
    FieldTable<C> fields(type);
    fields.Field("Type", &C::m_Type, kFieldNamedValues)
        .Category("Event")
        .DropDown(&EventChoices)
        .Description("Type of event used by this achievement.");
    fields.Field("Attribute", &C::m_Attribute, kFieldNamedValues)
        .Category("Event")
        .DropDown(&AttributeChoices)
        .Description("Value of additional attribute connected with used event type.");
    // The two lists named "Objects" are told apart by their groups, which
    // are their categories.
    fields.Field("Event", "Objects", &C::m_EventObjects)
        .Category("Event")
        .Description("List of objects. Used if In order is set to true.");
    fields.Field("Category", &C::m_Category, kFieldNamedValues)
        .Category("Context")
        .DropDown(&CategoryChoices)
        .Description("Category of events used by this achievement. (eg. minigame, HO).");
    fields.Field("Context", "Objects", &C::m_ContextObjects)
        .Category("Context")
        .Description(
            "List of objects connected with this achievement, If this list is not empty, achievement will only react "
            "on events sent by specified objects.");
    fields.Field("Strict", &C::m_Strict)
        .Category("Context")
        .Description("When checked, only events from listed objects will be accepted.");
    fields.Field(kCountField, &C::m_Count)
        .Category(kRepetitionCategory)
        .Description("Number of events required to finish this achievement.");
    fields.Field("In Order", &C::m_InOrder)
        .Category(kRepetitionCategory)
        .Description("Events must come in order defined in Event::Objects field.");
    fields.Field("Continuous", &C::m_Continuous)
        .Category(kRepetitionCategory)
        .Description("If set to true then achievement must be finished without any interruptions.");
    fields.Field("Overall", &C::m_Overall)
        .Category("Time Constrain")
        .Description(
            "In general used by achievements using immediate events. Defines time between start and end of "
            "achievement progress.");
    fields.Field("Instance", &C::m_Instance)
        .Category("Time Constrain")
        .Description(
            "Used by continuous events (minigames, ho). Defines time in which single instance has to be finished, "
            "this is calculated as time between connected Begin End events.");
    fields.Field("Last State", &C::m_LastState, kFieldFlag1 | kFieldNamedValues)
        .Category("State")
        .DropDown(&AchievementStateChoices);
    fields.Field("Repetition Count", &C::m_RepetitionCount, kFieldFlag1).Category("State");
    fields.Field("Start Time Vector", &C::m_StartTimeVector, kFieldFlag1).Category("State");
    fields.Field("Allow Skip", &C::m_AllowSkip).Category("Condition");
    return true;
}

int32_t CBasicAchievement::Notify(const std::shared_ptr<CAchievementContainer>& container,
                                  const SAchievementEventInfo& event) {
    const int32_t verdict = Accept(container, event);
    if (m_LastState == AchState::Pending) {
        switch (verdict) {
            case AchState::Accepted:
                m_LastState = DoHandleAcceptedState(container, event, true);
                return m_LastState;
            case AchState::Possible:
                RecordStartTime(event.time);
                m_LastState = AchState::Possible;
                return m_LastState;
            case AchState::Pending:
                return m_LastState;
            default:
                return InvalidTransition(verdict);
        }
    }
    if (m_LastState == AchState::Possible) {
        switch (verdict) {
            case AchState::Accepted:
                m_LastState = DoHandleAcceptedState(container, event, false);
                return m_LastState;
            case AchState::Rejected:
                ResetState();
                if (m_Continuous) SetProgress(0.0f, true);
                m_LastState = AchState::Pending;
                return m_LastState;
            case AchState::Cancelled:
                m_LastState = AchState::Pending;
                return m_LastState;
            case AchState::Possible:
                return m_LastState;
            default:
                return InvalidTransition(verdict);
        }
    }
    return InvalidTransition(verdict);
}

int32_t CBasicAchievement::InvalidTransition(int32_t verdict) {
    LogError(__FILE__, __LINE__, "zk::CBasicAchievement::Notify", 0, "%s: Invalid transition from %s state to %s.",
             GetName().c_str(), EAchievementState::ToString(m_LastState).c_str(),
             EAchievementState::ToString(verdict).c_str());
    ResetState();
    m_LastState = AchState::Pending;
    return m_LastState;
}

int32_t CBasicAchievement::Accept(const std::shared_ptr<CAchievementContainer>& container,
                                  const SAchievementEventInfo& event) {
    if (m_Type == AchEvent::Finish && m_Category == AchCategory::Cutscene) return AcceptCutscene(container, event);
    if (event.event == m_Type && event.attribute == m_Attribute && event.category == m_Category &&
        MatchesContext(container, event.object))
        return AchState::Accepted;
    return AchState::Pending;
}

// A cut-scene counts from its Start to its Finish; a skipped one only with
// "Allow Skip".
int32_t CBasicAchievement::AcceptCutscene(const std::shared_ptr<CAchievementContainer>& container,
                                          const SAchievementEventInfo& event) {
    if (m_LastState == AchState::Pending) {
        if (event.event == AchEvent::Start && event.category == AchCategory::Cutscene &&
            MatchesContext(container, event.object))
            return AchState::Possible;
        return AchState::Pending;
    }
    if (m_LastState != AchState::Possible) return m_LastState;
    if (event.event != AchEvent::Finish) return AchState::Possible;
    return FinishVerdict(event, "zk::CBasicAchievement::Accept", false);
}

int32_t CBasicAchievement::FinishVerdict(const SAchievementEventInfo& event, const char* function, bool naming) const {
    if (event.attribute == AchAttribute::None) return AchState::Accepted;
    if (event.attribute == AchAttribute::Skip && m_AllowSkip) return AchState::Accepted;
    if (event.attribute == AchAttribute::Cancel) return AchState::Cancelled;
    return Refuse(function, "Skips", naming);
}

int32_t CBasicAchievement::Refuse(const char* function, const char* what, bool naming) const {
    const char* answer = !naming ? "" : m_Continuous ? " Rejecting..." : " Cancelling...";
    LogTrace(__FILE__, __LINE__, function, 0, "%s: %s are not accepted.%s", GetName().c_str(), what, answer);
    return m_Continuous ? AchState::Rejected : AchState::Cancelled;
}

bool CBasicAchievement::LosesContext(const std::shared_ptr<CAchievementContainer>& container,
                                     const SAchievementEventInfo& event, int32_t depth, int32_t attemptDepth,
                                     const char* function) {
    if (event.event != AchEvent::Leave || depth > attemptDepth || !MatchesContext(container, event.object))
        return false;
    LogTrace(__FILE__, __LINE__, function, 0, "%s: Context lost.", GetName().c_str());
    return true;
}

bool CBasicAchievement::MatchesContext(const std::shared_ptr<CAchievementContainer>& container,
                                       const std::shared_ptr<CRttiClass>& context) {
    const HierarchyObjectPtr object = rtti_pointer_cast<IHierarchyObject>(context);
    if (m_ContextObjects.empty()) {
        if (m_Strict && context) return false;
        return IsNewSource(object);
    }
    if (m_Strict) {
        // The object must be open in the innermost context group.
        if (!container || container->GetContextStack().empty()) return false;
        const CAchievementContainer::ContextGroup& top = container->GetContextStack().back();
        if (std::none_of(top.begin(), top.end(),
                         [&](const CAchievementContainer::SContextRecord& record) { return record.object == context; }))
            return false;
    }
    if (!context) return false;
    const MORL_GUID& identity = *context->GetGuid();
    for (const reference_ptr<CHierarchyObject>& entry : m_ContextObjects)
        if (entry.GetGuid() == identity) return IsNewSource(object);
    return false;
}

void CBasicAchievement::ResetState() {
    m_RepetitionCount = 0;
    RecordStartTime(0.0f);
}

void CBasicAchievement::InitializeAchievement() {
    CAchievement::InitializeAchievement();
    // A map file may carry a count the editor would have refused.
    CorrectCount("zk::CBasicAchievement::InitializeAchievement");
    // A fresh achievement gets its window of zeros; a loaded one keeps the
    // times of its repetitions, or its window would lose the oldest one.
    if (m_StartTimeVector.size() != static_cast<size_t>(m_Count)) RecordStartTime(0.0f);
}

bool CBasicAchievement::CorrectCount(const char* function) {
    if (m_Count > 0) return false;
    m_Count = 1;
    LogError(__FILE__, __LINE__, function, 0, "%s: Repetition count must be positive number.", GetName().c_str());
    return true;
}

void CBasicAchievement::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (field && field->GetName() == kCountField && field->GetCategory() == kRepetitionCategory) {
        if (CorrectCount("zk::CBasicAchievement::OnPropertyChange")) {
            RecordStartTime(0.0f);
            FirePropertyChange(field);
        }
        ResetState();
    }
    CAchievement::OnPropertyChange(field);
}

void CBasicAchievement::TestCollectFull() {
    if (IsCompleted()) return;
    m_RepetitionCount = std::max(m_Count, 1);
    m_LastState = AchState::Completed;
    SetProgress(1.0f, false);
}

void CBasicAchievement::TestCollectStep() {
    if (IsCompleted() || m_LastState == AchState::Completed) return;
    ++m_RepetitionCount;
    if (m_Count > 0) SetProgress(static_cast<float>(m_RepetitionCount) / static_cast<float>(m_Count), false);
    if (m_RepetitionCount != m_Count) {
        LogTrace(__FILE__, __LINE__, "zk::CBasicAchievement::TestCollectStep", 0, "%s: %d/%d repetitions are done.",
                 GetName().c_str(), m_RepetitionCount, m_Count);
        return;
    }
    m_LastState = AchState::Completed;
}

void CBasicAchievement::ForceFinishField(const std::shared_ptr<CClassField>& field, int32_t category) {
    if (!field) return;
    constexpr const char* kFunction = "zk::CBasicAchievement::OnPropertyChange";
    const std::string& name = field->GetName();
    if (name == "Type" && m_Type != AchEvent::Finish) {
        m_Type = AchEvent::Finish;
        FirePropertyChange(field);
        LogError(__FILE__, __LINE__, kFunction, 0, "%s: For this achievement, Finish event type must be set.",
                 GetName().c_str());
    } else if (name == "Attribute" && m_Attribute != AchAttribute::None) {
        m_Attribute = AchAttribute::None;
        FirePropertyChange(field);
        LogError(__FILE__, __LINE__, kFunction, 0, "%s: For this achievement, event attribute must not be set.",
                 GetName().c_str());
    } else if (name == "Category" && m_Category != category) {
        m_Category = category;
        FirePropertyChange(field);
        LogError(__FILE__, __LINE__, kFunction, 0, "%s: For this achievement, only valid context category is %s.",
                 GetName().c_str(), EAchievementCategory::ToString(category).c_str());
    }
}

}  // namespace zk
