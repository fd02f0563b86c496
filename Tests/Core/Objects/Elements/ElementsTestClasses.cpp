#include "Tests/Core/Objects/Elements/ElementsTestClasses.h"

#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <gtest/gtest.h>

namespace elementstest {

ZK_RTTI_IMPLEMENT(CElementsProbe, CHierarchyObject2D, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CCountingFloatKey, CKeyFloat, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CCountingVec2Key, CKeyVec2, 0)

bool CElementsProbe::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CElementsProbe> fields(type);
    fields.Field("Depth", &CElementsProbe::m_Depth);
    fields.Field("Turn", &CElementsProbe::m_Turn);
    fields.Field("Caption", &CElementsProbe::m_Caption);
    fields.Field("Count", &CElementsProbe::m_Count);
    fields.Field("Lit", &CElementsProbe::m_Lit);
    DeclareFunction(type, "HeardFinished", &CElementsProbe::HeardFinished);
    return true;
}

void CElementsProbe::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    ++m_Changes;
    CHierarchyObject2D::OnPropertyChange(field);
}

void CCountingFloatKey::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    m_Changed.push_back(field ? field->GetName() : "?");
    CKeyFloat::OnPropertyChange(field);
}

void CCountingVec2Key::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    m_Changed.push_back(field ? field->GetName() : "?");
    CKeyVec2::OnPropertyChange(field);
}

SElementsScene::SElementsScene(bool toolHierarchy) : hierarchy(CMorl::Morl()->CreateHierarchy(toolHierarchy, false)) {
    target = Add<CElementsProbe>("CElementsProbe", "Target", hierarchy->GetRoot());
    target->SetWidth(0.0f);  // a 2D object starts 100 wide
}

SElementsScene::~SElementsScene() {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
}

std::shared_ptr<CTrack> SElementsScene::AddTrack(const std::string& name, const std::string& property) {
    std::shared_ptr<CTrack> track = Add<CTrack>("CTrack", name, hierarchy->GetRoot());
    EXPECT_TRUE(FieldOf(track, "Object")->SetGuid(*target->GetGuid()));
    if (!property.empty()) EXPECT_TRUE(FieldOf(track, "Property")->SetString(property));
    return track;
}

void SElementsScene::Listen(const std::shared_ptr<CAction>& action) {
    EXPECT_TRUE(action->ConnectTriggerTo(std::string("OnFinished"), target, "HeardFinished"));
}

std::shared_ptr<IProperty> SElementsScene::TargetProperty(const std::string& name, const std::string& group) {
    return FieldOf(target, name, group);
}

void SElementsScene::SaveAndReload(const std::string& form, const ZarnelTest::TempFolder& folder) {
    const std::string path = folder / (form == "map" ? "elements.morlmap" : "elements.morlbin");
    ASSERT_TRUE(form == "map" ? hierarchy->Save(path, "") : hierarchy->SaveToStream(path));
    hierarchy->Finalize();
    target.reset();
    hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(form == "map" ? hierarchy->Load(path, true) : hierarchy->LoadFromStream(path, true));
    HierarchyObjectPtr found = hierarchy->GetRoot()->FindChild("Target");
    ASSERT_TRUE(found);
    target = rtti_pointer_cast<CElementsProbe>(CHierarchyObject::From(found)->GetSelf());
    ASSERT_TRUE(target);
}

std::shared_ptr<IProperty> FieldOf(const std::shared_ptr<CRttiClass>& object, const std::string& name,
                                   const std::string& group) {
    std::shared_ptr<IProperty> property = object ? object->FindProperty(name, group) : nullptr;
    EXPECT_TRUE(property) << group << "." << name;
    return property;
}

}  // namespace elementstest
