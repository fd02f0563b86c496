// CServiceNotificationPositionPair: its fields, its service and the corner
// rule of the service that takes only corners.

#include "Core/Source/GameObjects/Achievements/ServiceNotificationPositionPair.h"

#include "Core/Source/GameObjects/Achievements/AchievementChoices.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/TypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

#include <string>

namespace zk {

namespace {

constexpr const char* kServiceField = "Service";
constexpr const char* kPositionField = "Position";

using C = CServiceNotificationPositionPair;

// The positions in the order the editor lists them.
struct SPositionName {
    int32_t value;
    const char* name;
};
constexpr SPositionName kPositions[] = {
    {C::kTopLeft, "Top Left"},       {C::kTopRight, "Top Right"},       {C::kTopMiddle, "Top Middle"},
    {C::kBottomLeft, "Bottom Left"}, {C::kBottomRight, "Bottom Right"}, {C::kBottomMiddle, "Bottom Middle"},
};

std::shared_ptr<CDropDownList> PositionChoices() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    for (const SPositionName& position : kPositions) list->AddIntItem(position.value, position.name);
    return list;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CServiceNotificationPositionPair, CHierarchyObject, 0)

bool CServiceNotificationPositionPair::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<C> fields(type);
    fields.Field(kServiceField, &C::m_Service, kFieldNamedValues).DropDown(&AchievementServiceChoices);
    fields.Field(kPositionField, &C::m_Position, kFieldNamedValues).DropDown(&PositionChoices);
    return true;
}

std::shared_ptr<IFeaturePackService> CServiceNotificationPositionPair::GetService() const {
    std::shared_ptr<IFeaturePack> pack = GetFeaturePack();
    return pack ? pack->GetSocialService(m_Service) : nullptr;
}

void CServiceNotificationPositionPair::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (!field || field->GetName() != kServiceField) return;
    if (m_Service != kCornersOnlyService || (m_Position != kTopMiddle && m_Position != kBottomMiddle)) return;
    m_Position = kPositions[0].value;
    ClassTypeInfoPtr type = GetClassTypeInfo();
    if (std::shared_ptr<CClassField> position = type ? type->FindField(kPositionField) : nullptr)
        FirePropertyChange(position);
}

}  // namespace zk
