#include "Tests/Core/HierarchyAndObjects/Object2DTestClasses.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace obj2dtest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CTestSprite, CHierarchyObject2D, 0)
ZK_RTTI_IMPLEMENT(CTestEar, CHierarchyObject, 0)

bool CTestEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Hear", &CTestEar::Hear);
    return true;
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void CTestSprite::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (field) Journal().push_back(GetName() + " changed " + field->GetName());
    CHierarchyObject2D::OnPropertyChange(field);
}

void CTestSprite::OnFlightFinished() {
    Journal().push_back(GetName() + " arrived");
    if (onArrival) onArrival();
}

std::shared_ptr<CTestSprite> Sprite(CHierarchy& map, const std::string& name, const HierarchyObjectPtr& parent) {
    return As<CTestSprite>(map.CreateObject("CTestSprite", name, parent));
}

void Listen(CHierarchy& map, const std::shared_ptr<CRttiClass>& source, const std::string& event) {
    HierarchyObjectPtr ear = map.CreateObject("CTestEar", event, nullptr);
    ASSERT_TRUE(ear);
    ASSERT_TRUE(source->ConnectTriggerTo(event, std::static_pointer_cast<CRttiClass>(ear), "Hear"));
}

int Heard(const std::string& event) {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), event + " heard"));
}

}  // namespace obj2dtest
