#pragma once
// What the fly-to actions and the flight animation share: their one field
// table, and the start of a flight of the target object towards where the
// end object stands. Included by their definition files only.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Include/RTTI/FieldTable.h"

#include <cstdint>
#include <memory>

namespace zk {

class CHierarchyObject2D;
class CObject2DFlight;

// The fields, in their order, without descriptions. C holds the members
// m_TargetObject, m_EndPositionObject, m_Type, m_TypeValue, m_AbsoluteFlight
// and befriends this function.
template <class C>
void DeclareFlyToFields(FieldTable<C>& fields) {
    fields.Field("Target Object2D", &C::m_TargetObject);
    fields.Field("End Position Object2D", &C::m_EndPositionObject);
    fields.Field("Type", &C::m_Type);
    fields.Field("Type Value", &C::m_TypeValue);
    fields.Field("Absolute Flight", &C::m_AbsoluteFlight);
}

// Flies the target from where it stands to where the end object stands now:
// on the scene when absolute, else in the target's parent frame (the end
// point converted there). Answers what the target's FlyTo answers.
bool FlyObjectToObject(CHierarchyObject2D& target, CHierarchyObject2D& end, float value, bool absolute, int32_t type,
                       const std::shared_ptr<CObject2DFlight>& flight);

}  // namespace zk
