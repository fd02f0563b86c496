// CTimeDilator: the scaled update of the children and the limits of
// "Multiplier".

#include "Core/Source/Objects/TimeDilator.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CTimeDilator, CHierarchyObject, 0)

namespace {
CFieldRef g_dilatorMultiplierField;
}  // namespace

bool CTimeDilator::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTimeDilator> fields(type);
    FieldDeclaration multiplier = fields.Field("Multiplier", &CTimeDilator::m_Multiplier);
    multiplier.Description(
        "Affects all children update time. Values above 1 will speed up objects. Values are limited to a range from "
        "0.01 to 4.");
    if (CClassField* field = multiplier.Get()) g_dilatorMultiplierField.Assign(field->GetSelf());
    return true;
}

void CTimeDilator::Update(float timeStep) { CHierarchyObject::Update(m_Multiplier * timeStep); }

void CTimeDilator::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (!g_dilatorMultiplierField.Is(field)) return;
    if (m_Multiplier > kMaximumMultiplier)
        m_Multiplier = kMaximumMultiplier;
    else if (m_Multiplier < kMinimumEditedMultiplier)
        m_Multiplier = kMinimumEditedMultiplier;
}

void CTimeDilator::OnLoad() {
    CHierarchyObject::OnLoad();
    // A negative or broken value would run the subtree backwards or poison
    // every time in it.
    float clamped = m_Multiplier;
    if (std::isnan(clamped) || clamped < 0.0f)
        clamped = 0.0f;
    else if (clamped > kMaximumMultiplier)
        clamped = kMaximumMultiplier;
    if (clamped == m_Multiplier) return;
    ZK_LOG_WARNING(0, "Time dilator %s: Multiplier %g is outside 0 to 4 and was clamped to %g", GetPath().c_str(),
                   static_cast<double>(m_Multiplier), static_cast<double>(clamped));
    m_Multiplier = clamped;
}

}  // namespace zk
