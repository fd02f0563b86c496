#pragma once
// An item inventory class through the engine's writer and its reader, in
// the XML map file and in the binary twin: a new object of the class comes
// back with every field as its constructor leaves it, except the state its
// first load sets (the load notification runs the first-load step), which
// comes back as the caller says.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace migtest {

using MigFieldTexts = std::map<std::string, std::string>;

// Every field of the object that holds a value, by full name, as text.
inline MigFieldTexts MigFieldTextsOf(zk::CRttiClass& object) {
    MigFieldTexts texts;
    for (const zk::FieldPtr& field : object.GetClassTypeInfo()->GetFields()) {
        if (field->GetTypeCode() <= 1) continue;
        std::shared_ptr<zk::IProperty> property = object.GetProperty(field);
        if (property) property->GetString(texts[field->GetFullName()]);
    }
    return texts;
}

inline void MigExpectFirstLoadRoundTrip(const std::string& className, const MigFieldTexts& setByTheFirstLoad) {
    SCOPED_TRACE(className);
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    ASSERT_TRUE(type) << "not registered";
    std::shared_ptr<zk::CRttiClass> fresh;
    type->CreateInstance(fresh, zk::MORL_GUID(), "Fresh");
    ASSERT_TRUE(fresh);
    MigFieldTexts expected = MigFieldTextsOf(*fresh);
    for (const auto& [name, text] : setByTheFirstLoad) {
        ASSERT_TRUE(expected.count(name)) << name;
        EXPECT_NE(expected[name], text) << name << " is not changed by the load";
        expected[name] = text;
    }
    projecttest::ProjectWorld world;
    world.Start();
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "twin" : "XML");
        const std::string file = className + (twin ? "MigTwin" : "MigXml") + ".morlmap";
        {
            projecttest::FileBuilder map;
            zk::CHierarchyObject* object = zk::CHierarchyObject::From(map.Get()->CreateObject(type, "Object", nullptr));
            ASSERT_TRUE(object);
            EXPECT_EQ(MigFieldTextsOf(*object), MigFieldTextsOf(*fresh)) << "the hierarchy changed the defaults";
            map.Save(world.Game(), file, twin);
        }
        std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(false, false);
        ASSERT_TRUE(read->Load(world.Game() + "/" + file, true));
        std::shared_ptr<zk::CHierarchyObject> back = projecttest::FindAs<zk::CHierarchyObject>(read, "Object");
        EXPECT_TRUE(back);
        if (back) {
            EXPECT_EQ(back->GetClassName(), className);
            EXPECT_EQ(MigFieldTextsOf(*back), expected);
        }
        read->Finalize();
    }
}

}  // namespace migtest
