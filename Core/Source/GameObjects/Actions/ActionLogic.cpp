// CActionLogic: declaration, the firing protocol and the progression status.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

CFieldRef g_conditionsField;

constexpr int kStatusProgression = 1;
constexpr int kStatusNoProgression = 2;

CCondition* AsCondition(const HierarchyObjectPtr& object) {
    if (!object || !CCondition::s_classTypeInfoRaw || !object->IsKindOf(CCondition::s_classTypeInfoRaw)) return nullptr;
    return static_cast<CCondition*>(object.get());
}

}  // namespace

ZK_RTTI_IMPLEMENT(CActionLogic, CHierarchyObject, kClassAction)

CActionLogic::CActionLogic() { m_BoolFields |= kAllConditionsBit; }

CActionLogic::~CActionLogic() = default;

bool CActionLogic::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CActionLogic> fields(type);
    fields.Bit("All conditions must be true", &CActionLogic::m_BoolFields, kAllConditionsBit)
        .Description("Indicates that all of the conditions must be true to fire the action.");
    fields.Plain("", "Conditions", kFieldDropDown).DropDown(&ConditionClassDropDownProvider);
    g_conditionsField.Assign(type->FindField("Conditions"));
    DeclareTrigger<void (*)()>(type, "OnFired");
    return true;
}

const CFieldRef& CActionLogic::GetConditionsField() { return g_conditionsField; }

bool CActionLogic::FireAction() {
    if (!CheckConditions()) return false;
    if (IsFakeFireMode()) {
        if (WasGameProgressionActionFired()) return true;
        if (IsGameProgressionActionLow()) {
            MarkGameProgressionReached();
            return true;
        }
        return DoFakeFireAction();
    }
    // Noted before the work runs, so the answer reflects the state the use
    // found.
    const std::string event = GetCurrentEventName();
    if ((event == "OnUse" || event == "OnUseItem") && IsGameProgressionActionLow()) MarkGameProgressionReached();
    const bool done = DoFireAction();
    if (done) FireTrigger("OnFired");
    return done;
}

bool CActionLogic::IsGameProgressionActionLow() {
    const bool own = IsGameProgressionAction();
    std::shared_ptr<IHierarchyObjectCollection> members = CollectFieldObjects(GetObjectSelf(), g_conditionsField.Get());
    int status = 0;
    // Every condition is asked: a contradiction must show whatever the order.
    for (int i = 0; i < members->GetCount(); ++i)
        if (CCondition* condition = AsCondition(members->GetObject(i))) status |= condition->GetGameProgressionStatus();
    if (status == 0) return own;
    if (status == kStatusProgression) return true;
    if (status != kStatusNoProgression)
        LogError(__FILE__, __LINE__, "zk::CActionLogic::IsGameProgressionActionLow", 1,
                 "Action '%s' has invalid condition gpa status (0x%02X)", GetPath().c_str(),
                 static_cast<unsigned>(status));
    return false;
}

bool CActionLogic::IsGameProgressionAction() { return false; }

bool CActionLogic::CheckConditions() { return CheckConditions("Conditions", IsAllConditionsRequired()); }

bool CActionLogic::DoFireAction() { return false; }

bool CActionLogic::DoFakeFireAction() { return true; }

HierarchyObjectPtr CActionLogic::FindObjectAt(const vec2&, bool, bool& hit) {
    hit = false;
    return HierarchyObjectPtr();
}

}  // namespace zk
