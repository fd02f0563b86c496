// Classes: CClassGlobalGamepadInput, CPairGamepadButtons

#include "Core/Source/InputObjects/GamepadDefinitions.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CClassGlobalGamepadInput, CHierarchyObject, 8)
ZK_RTTI_IMPLEMENT(CPairGamepadButtons, CHierarchyObject, 8)

bool CClassGlobalGamepadInput::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CClassGlobalGamepadInput;
    FieldTable<C> fields(type);
    fields.Field("Class Name", &C::m_ClassName, 64);
    fields.Field("Gamepad Inputs", &C::m_GamepadInputs);
    return true;
}

bool CPairGamepadButtons::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPairGamepadButtons;
    FieldTable<C> fields(type);
    fields.Field("First button", &C::m_FirstButton, 64);
    fields.Field("Second button", &C::m_SecondButton, 64);
    fields.Field("Icon texture", &C::m_IconTexture, 4)
        .FileFilter(kImageFileFilter)
        .Description("Name of the image file to be used as a texture for pair action.");
    fields.Field("Mapping filter", &C::m_MappingFilter)
        .Description("Mapping for Global Action List. Defines which object will use icon texture.");
    return true;
}

void CClassGlobalGamepadInput::RegisterInstance(const std::shared_ptr<CHierarchyObject>& object) {
    if (std::find(m_Instances.begin(), m_Instances.end(), object) == m_Instances.end()) m_Instances.push_back(object);
    Refresh();
}

void CClassGlobalGamepadInput::UnregisterInstance(const std::shared_ptr<CHierarchyObject>& object) {
    std::erase(m_Instances, object);
    Refresh();
}

namespace {

// The controller's "Target" reference as text, and setting it; false when
// the controller has no such field.
std::shared_ptr<CClassField> TargetField(CGamepadInput& controller) {
    const ClassTypeInfoPtr type = controller.GetClassTypeInfo();
    return type ? type->FindField("Target") : nullptr;
}

}  // namespace

void CClassGlobalGamepadInput::Refresh() {
    // A copy: switching controllers may register or unregister objects.
    const std::vector<reference_ptr<CGamepadInput>> inputs = m_GamepadInputs;
    for (const reference_ptr<CGamepadInput>& reference : inputs) {
        std::shared_ptr<CGamepadInput> controller = reference.lock();
        if (!controller) continue;
        std::shared_ptr<CClassField> target = TargetField(*controller);
        void* storage = static_cast<CRttiClass*>(controller.get());
        if (m_Instances.empty()) {
            if (target) target->FromString(storage, MORL_GUID::ToString(MORL_GUID{}), 0);
            if (controller->IsActive()) controller->DeactivateGamepadInput();
            continue;
        }
        const std::shared_ptr<CHierarchyObject>& newest = m_Instances.back();
        if (!newest) continue;
        if (target) {
            const MORL_GUID* guid = newest->GetGuid();
            const std::string wanted = guid ? MORL_GUID::ToString(*guid) : std::string();
            std::string current;
            target->ToString(storage, current);
            if (controller->IsActive()) {
                if (current == wanted) return;
                controller->DeactivateGamepadInput();
            }
            target->FromString(storage, wanted, 0);
            controller->ActivateGamepadInput();
        } else if (!controller->IsActive()) {
            controller->ActivateGamepadInput();
        }
    }
}

std::shared_ptr<CClassGlobalGamepadInput> CProject_GamepadInput::FindClassGlobalInput(
    const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return nullptr;
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    std::shared_ptr<IHierarchyObjectCollection> group =
        CollectFieldObjects(GetObjectSelf(), type ? type->FindField("Class Global Input Definitions") : nullptr);
    for (int i = 0; group && i < group->GetCount(); ++i) {
        CHierarchyObject* entry = From(group->GetObject(i));
        auto definition = entry ? rtti_pointer_cast<CClassGlobalGamepadInput>(entry->GetSelf()) : nullptr;
        if (!definition) continue;
        const ClassTypeInfoPtr wanted = CRTTISystem::FindType(definition->GetServedClassName(), true);
        if (wanted && object->IsKindOf(wanted.get())) return definition;
    }
    return nullptr;
}

void CProject_GamepadInput::RegisterClassInstance(const std::shared_ptr<CHierarchyObject>& object) {
    if (std::shared_ptr<CClassGlobalGamepadInput> definition = FindClassGlobalInput(object))
        definition->RegisterInstance(object);
}

void CProject_GamepadInput::UnregisterClassInstance(const std::shared_ptr<CHierarchyObject>& object) {
    if (std::shared_ptr<CClassGlobalGamepadInput> definition = FindClassGlobalInput(object))
        definition->UnregisterInstance(object);
}

std::shared_ptr<CPairGamepadButtons> CProject_GamepadInput::FindPairGamepadButtons(int32_t first, int32_t second) {
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    std::shared_ptr<IHierarchyObjectCollection> group =
        CollectFieldObjects(GetObjectSelf(), type ? type->FindField("Pair Gamepad Buttons Definitions") : nullptr);
    for (int i = 0; group && i < group->GetCount(); ++i) {
        CHierarchyObject* entry = From(group->GetObject(i));
        auto pair = entry ? rtti_pointer_cast<CPairGamepadButtons>(entry->GetSelf()) : nullptr;
        if (!pair) continue;
        if ((pair->GetFirstButton() == first && pair->GetSecondButton() == second) ||
            (pair->GetFirstButton() == second && pair->GetSecondButton() == first))
            return pair;
    }
    return nullptr;
}

}  // namespace zk
