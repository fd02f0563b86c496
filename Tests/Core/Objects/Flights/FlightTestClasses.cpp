// The fixture classes of the flight tests: registration and reflected parts.

#include "Tests/Core/Objects/Flights/FlightTestClasses.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace flighttest {

using namespace zk;

ZK_RTTI_IMPLEMENT(CFlightBird, CHierarchyObject2D, 0)
ZK_RTTI_IMPLEMENT(CFlightReceiver, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CFlightlessFlyToAction, CFlyToAction, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CFlightlessFlight, CFlight, 0)

bool CFlightBird::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CFlightBird> fields(type);
    fields.Plain("Events", "OnGo", kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

bool CFlightReceiver::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Landed", &CFlightReceiver::Landed);
    return true;
}

}  // namespace flighttest
