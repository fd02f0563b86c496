#pragma once
// The field tables shared by the progress controllers and the inventory's
// opening behaviours: each pair of classes declares exactly the same fields
// in the same places, so one definition serves both. Every field has no
// group and no registration flags; the inherited "Active" comes from the
// base of the scenario and colour classes, not from their own table.
// A class passes itself and needs the members the table names.

#include "Include/RTTI/FieldTable.h"

namespace zk {

// "Active" (bool).
template <class C>
bool DeclareActiveSwitchFields(const ClassTypeInfoPtr& type) {
    FieldTable<C> fields(type);
    fields.Field("Active", &C::m_Active);
    return true;
}

// "Scenario" (reference to a scenario).
template <class C>
bool DeclareScenarioTargetFields(const ClassTypeInfoPtr& type) {
    FieldTable<C> fields(type);
    fields.Field("Scenario", &C::m_Scenario);
    return true;
}

// "Time" (float), "Start" (color), "End" (color).
template <class C>
bool DeclareColorBlendFields(const ClassTypeInfoPtr& type) {
    FieldTable<C> fields(type);
    fields.Field("Time", &C::m_Time);
    fields.Field("Start", &C::m_Start);
    fields.Field("End", &C::m_End);
    return true;
}

}  // namespace zk
