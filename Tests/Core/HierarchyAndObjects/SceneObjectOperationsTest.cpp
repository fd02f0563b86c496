// Operations every scene object and hierarchy offers: the name registry,
// the drawable operations of objects that hold no drawables, the text dump
// of a tree, and the custom value hook.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/SceneTestClasses.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

namespace scenetest {

// Keeps the custom value as its custom flag, as a lockable slot would.
class CTestLockable : public CHierarchyObject {
    ZK_RTTI_CLASS(CTestLockable)

public:
    void SetCustomValue(bool value) override { locked = value; }
    bool GetCustomFlag() override { return locked; }
    bool locked = false;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CTestLockable, CHierarchyObject, 0)

namespace {

class SceneObjectOperations : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        map = MakeHierarchy("Map1");
    }
    void TearDown() override {
        if (map->IsInitialized()) map->Finalize();
    }
    std::shared_ptr<CHierarchy> map;
};

TEST_F(SceneObjectOperations, EmptyNamesAreNotRegistered) {
    map->AddName("");
    EXPECT_EQ(map->GetNameCount(), 0);
    map->AddName("Door");
    map->AddName("");
    map->AddName("Door");
    map->AddName("Attic");
    EXPECT_EQ(map->GetNameCount(), 2);
    EXPECT_EQ(map->GetNames(), (std::vector<std::string>{"Attic", "Door"}));
}

TEST_F(SceneObjectOperations, ObjectsWithoutDrawablesWarnWithTheirClass) {
    HierarchyObjectPtr lamp = map->CreateObject("CTestLamp", "Lamp", map->GetRoot());
    CHierarchyObject* object = CHierarchyObject::From(lamp);
    ASSERT_TRUE(object);
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(object->AddGfx(0, 0));
    object->RemoveGfx(std::shared_ptr<IGfxObject2D>());
    object->RemoveAllGfx();
    std::vector<std::string> lines;
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
        lines.push_back(std::string(1, line.kind) + " " + line.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"w Can't add gfx to this class (CTestLamp)",
                                               "w This class can't have gfx (CTestLamp)",
                                               "w This class can't have gfx (CTestLamp)"}));
    EXPECT_EQ(lamp->GetChildCount(), 0u);
}

std::string Text(const std::shared_ptr<IStream>& stream) {
    return std::string(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
}

TEST_F(SceneObjectOperations, TreeDumpListsEveryObjectByLevel) {
    HierarchyObjectPtr root = map->GetRoot();
    HierarchyObjectPtr hall = map->CreateObject("CTestLamp", "Hall", root);
    map->CreateObject("CTestShade", "Curtain", hall);
    map->CreateObject("CTestLamp", "Stairs", root);

    std::shared_ptr<IStream> whole = MemoryStream::Create("dump");
    map->DumpDebugInfo(StreamWriter::Create(whole, false));
    const std::string rootLine = root->GetName() + " [" + root->GetClassName() + "]\n";
    EXPECT_EQ(Text(whole), rootLine + "\tHall [CTestLamp]\n\t\tCurtain [CTestShade]\n\tStairs [CTestLamp]\n");

    // A subtree from a given depth.
    std::shared_ptr<IStream> part = MemoryStream::Create("part");
    CHierarchyObject::From(hall)->DumpTree(StreamWriter::Create(part, false), 2);
    EXPECT_EQ(Text(part), "\t\tHall [CTestLamp]\n\t\t\tCurtain [CTestShade]\n");

    // Nothing for an empty hierarchy or without a stream.
    CHierarchyObject::From(hall)->DumpTree(nullptr, 0);
    map->Clear();
    std::shared_ptr<IStream> empty = MemoryStream::Create("empty");
    map->DumpDebugInfo(StreamWriter::Create(empty, false));
    EXPECT_EQ(empty->GetSize(), 0u);
}

TEST_F(SceneObjectOperations, CustomValueReachesTheClassThatKeepsIt) {
    HierarchyObjectPtr plain = map->CreateObject("CTestLamp", "Plain", map->GetRoot());
    HierarchyObjectPtr slot = map->CreateObject(CTestLockable::GetStaticTypeInfo(), "Slot", map->GetRoot());
    for (const HierarchyObjectPtr& object : {plain, slot}) {
        CHierarchyObject* target = CHierarchyObject::From(object);
        ASSERT_TRUE(target);
        target->SetCustomValue(true);
        EXPECT_EQ(target->GetCustomFlag(), object == slot) << object->GetName();
        target->SetCustomValue(false);
        EXPECT_FALSE(target->GetCustomFlag()) << object->GetName();
    }
}

}  // namespace
}  // namespace scenetest
