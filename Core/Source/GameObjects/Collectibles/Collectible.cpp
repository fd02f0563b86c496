// CCollectible: its fields, the presentation it keeps off and the trigger of
// its completion.

#include "Core/Source/GameObjects/Collectibles/Collectible.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"

#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CCollectible, CEventAchievement, 0)

namespace {

constexpr const char* kPresentOnCompletion = "Present On Completion";
constexpr const char* kNoPresentation = "No Presentation";

// Writes the value through the property, which reports the change to the
// object; nothing when the object has no such property or holds the value.
void ForceFlag(CHierarchyObject& object, const std::string& name, const std::string& group, bool value) {
    const std::shared_ptr<IProperty> property = object.FindProperty(name, group);
    if (!property || property->GetBool() == value) return;
    property->SetBool(value);
}

}  // namespace

bool CCollectible::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCollectible> fields(type);
    fields.Field("Already seen", &CCollectible::m_AlreadySeen, 0).Flags(kFieldFlag1);
    DeclareTrigger<void (*)()>(type, "OnCollected");
    return true;
}

void CCollectible::OnCreate(bool loading) {
    CEventAchievement::OnCreate(loading);
    if (!loading) SetupAchievementProperties();
}

void CCollectible::OnLoad() {
    CEventAchievement::OnLoad();
    SetupAchievementProperties();
}

// The forced flags and the fields a collectible does not use are locked in
// the editor. The fields have no group, so each is found by its name alone.
void CCollectible::SetupAchievementProperties() {
    const std::string noGroup;
    if (const std::shared_ptr<IProperty> present = FindProperty(kPresentOnCompletion, noGroup)) {
        present->SetBool(false);
        present->SetEditorState(true, true);
    }
    if (const std::shared_ptr<IProperty> noPresentation = FindProperty(kNoPresentation, noGroup)) {
        noPresentation->SetBool(true);
        noPresentation->SetEditorState(true, true);
    }
    static constexpr const char* kLocked[] = {
        "Count", "Unique", "Title", "Description", "Completed Description", "Icon Name", "Completed Icon Name",
        "Score", "Hidden", "Present On Next Enter Event"};
    for (const char* name : kLocked)
        if (const std::shared_ptr<IProperty> property = FindProperty(name, noGroup))
            property->SetEditorState(true, true);
}

// The property write reports its own change, so the second pass finds the
// forced value and stops.
void CCollectible::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CEventAchievement::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == kPresentOnCompletion)
        ForceFlag(*this, name, field->GetGroup(), false);
    else if (name == kNoPresentation)
        ForceFlag(*this, name, field->GetGroup(), true);
}

// The container asks only achievements not completed yet, so the trigger
// fires once: with the event that completes the collectible.
int32_t CCollectible::Notify(const std::shared_ptr<CAchievementContainer>& container,
                             const SAchievementEventInfo& event) {
    const int32_t state = CEventAchievement::Notify(container, event);
    if (state == EAchievementState::Completed) FireTrigger("OnCollected");
    return state;
}

}  // namespace zk
