#include "Tests/Support/Game/FieldRoundTrip.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

namespace projecttest {

namespace {

std::shared_ptr<zk::CRttiClass> Held(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

}  // namespace

FieldTexts RoundTripTextFields(const std::string& folder, const zk::ClassTypeInfoPtr& type, const FieldTexts& texts,
                               bool twin) {
    // A file of its own per class and form: a twin left beside an XML file
    // would be read in its place.
    const std::string file = type->GetName() + (twin ? "Twin" : "Xml") + ".morlmap";
    {
        FileBuilder map;
        std::shared_ptr<zk::CRttiClass> object = Held(map.Get()->CreateObject(type, "Object", nullptr));
        EXPECT_TRUE(object);
        if (!object) return {};
        for (const auto& [name, text] : texts) {
            std::shared_ptr<zk::IProperty> property = object->FindProperty(name, "");
            EXPECT_TRUE(property && property->SetString(text)) << name;
        }
        map.Save(folder, file, twin);
    }
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(false, false);
    FieldTexts back;
    EXPECT_TRUE(read->Load(folder + "/" + file, true));
    if (std::shared_ptr<zk::CRttiClass> object = Held(FindNamed(read, "Object"))) {
        EXPECT_EQ(object->GetClassName(), type->GetName());
        for (const auto& [name, text] : texts) {
            std::shared_ptr<zk::IProperty> property = object->FindProperty(name, "");
            if (property) property->GetString(back[name]);
        }
    }
    read->Finalize();
    return back;
}

bool IsResourceNameField(const zk::ClassTypeInfoPtr& type, const std::string& field) {
    std::shared_ptr<zk::CRttiClass> object;
    type->CreateInstance(object, zk::MORL_GUID(), "probe");
    std::shared_ptr<zk::IProperty> property = object ? object->FindProperty(field, "") : nullptr;
    return property && property->IsTextSubtype4();
}

}  // namespace projecttest
