#include "Tests/Support/Game/ActionWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

namespace actiontest {

namespace {

std::shared_ptr<zk::CRttiClass> Held(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

// Every field that holds a value, by full name, as text.
std::map<std::string, std::string> FieldTexts(const std::shared_ptr<zk::CRttiClass>& object) {
    std::map<std::string, std::string> texts;
    for (const zk::FieldPtr& field : object->GetClassTypeInfo()->GetFields()) {
        if (field->GetTypeCode() <= 1) continue;
        std::shared_ptr<zk::IProperty> property = object->GetProperty(field);
        if (property) property->GetString(texts[field->GetFullName()]);
    }
    return texts;
}

std::shared_ptr<zk::CHierarchy> LoadFile(const std::string& path) {
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(false, false);
    if (!read->Load(path, true)) {
        read->Finalize();
        return nullptr;
    }
    return read;
}

}  // namespace

ActionWorld::ActionWorld(const std::map<std::string, std::string>& options, const std::string& gameJson)
    : m_Project(options, gameJson) {
    m_Project.Start();
    m_Builder = std::make_unique<projecttest::FileBuilder>();
}

ActionWorld::~ActionWorld() {
    if (m_Loaded) m_Loaded->Finalize();
    m_Loaded.reset();
    m_Builder.reset();
}

zk::HierarchyObjectPtr ActionWorld::Add(const std::string& className, const std::string& name,
                                        const zk::HierarchyObjectPtr& parent) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    if (!type) return nullptr;
    return m_Builder->Get()->CreateObject(type, name, parent ? parent : Root());
}

zk::HierarchyObjectPtr ActionWorld::Root() const { return m_Builder->Root(); }

bool ActionWorld::Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::CRttiClass> held = Held(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
    return property && property->SetString(text);
}

bool ActionWorld::Link(const zk::HierarchyObjectPtr& object, const std::string& field,
                       const zk::HierarchyObjectPtr& target) {
    std::shared_ptr<zk::CRttiClass> held = Held(target);
    return held && Set(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
}

std::shared_ptr<zk::CHierarchy> ActionWorld::SaveAndLoad(const std::string& fileName,
                                                         const std::function<void(std::string&)>& edit) {
    m_Builder->Save(Game(), fileName);
    const std::string path = Game() + "/" + fileName;
    if (edit) {
        std::string text = ZarnelTest::ReadFileBytes(path);
        edit(text);
        ZarnelTest::WriteFileBytes(path, text);
    }
    if (m_Loaded) m_Loaded->Finalize();
    m_Loaded = LoadFile(path);
    return m_Loaded;
}

zk::HierarchyObjectPtr ActionWorld::Find(const std::string& name) const {
    return projecttest::FindNamed(m_Loaded, name);
}

size_t LogLines::Count(char kind, const std::string& text) const {
    size_t count = 0;
    for (const std::string& line : Of(kind)) count += line == text;
    return count;
}

void ExpectClassRoundTrip(const std::string& className) {
    SCOPED_TRACE(className);
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    ASSERT_TRUE(type) << "not registered";
    std::shared_ptr<zk::CRttiClass> fresh;
    type->CreateInstance(fresh, zk::MORL_GUID(), "Fresh");
    ASSERT_TRUE(fresh) << "not created by the registry";
    ActionWorld world;
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "twin" : "XML");
        // A file of its own per form: a twin beside an XML file is read in
        // its place.
        const std::string file = className + (twin ? "Twin" : "Xml") + ".morlmap";
        std::map<std::string, std::string> written;
        uint32_t writtenFlags = 0;
        {
            projecttest::FileBuilder map;
            std::shared_ptr<zk::CRttiClass> object = Held(map.Get()->CreateObject(type, "Object", nullptr));
            ASSERT_TRUE(object);
            written = FieldTexts(object);
            writtenFlags = object->GetBoolFields();
            map.Save(world.Game(), file, twin);
        }
        EXPECT_EQ(written, FieldTexts(fresh)) << "the hierarchy changed the constructor's defaults";
        EXPECT_EQ(writtenFlags, fresh->GetBoolFields());
        std::shared_ptr<zk::CHierarchy> read = LoadFile(world.Game() + "/" + file);
        ASSERT_TRUE(read);
        std::shared_ptr<zk::CRttiClass> back = Held(projecttest::FindNamed(read, "Object"));
        EXPECT_TRUE(back);
        if (back) {
            EXPECT_EQ(back->GetClassName(), className);
            EXPECT_EQ(FieldTexts(back), written);
            EXPECT_EQ(back->GetBoolFields(), writtenFlags);
        }
        read->Finalize();
    }
}

}  // namespace actiontest
