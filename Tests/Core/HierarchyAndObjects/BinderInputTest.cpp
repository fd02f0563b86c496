// Keys and typed characters reach a map shown through a binder: the binder
// answers what its bound hierarchy answers, and false when nothing is bound.

#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Core/HierarchyAndObjects/ServiceTestClasses.h"

#include <gtest/gtest.h>

namespace servicetest {

// Journals key releases and answers true for one key.
class CKeyUpLamp : public CHierarchyObject {
    ZK_RTTI_CLASS(CKeyUpLamp)

public:
    bool KeyboardKeyUp(int32_t key) override {
        Journal().push_back("up " + GetName());
        return key == handledKey;
    }
    int32_t handledKey = -1;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CKeyUpLamp, CHierarchyObject, 0)

namespace {

using Lines = std::vector<std::string>;

TEST(BinderInput, KeysAndCharactersReachTheBoundHierarchy) {
    Journal().clear();
    std::shared_ptr<CHierarchy> screen = MakeHierarchy("Screen");
    std::shared_ptr<CHierarchy> map = MakeHierarchy("Map");
    auto lamp = Make<CServiceLamp>(map, "MapLamp", map->GetRoot());
    lamp->handledKey = 13;
    auto release = Make<CKeyUpLamp>(map, "MapRelease", map->GetRoot());
    release->handledKey = 32;
    auto field = MakeButton(map, "MapField", map->GetRoot(), 0, 0, 10, 10);
    field->handledChar = 'x';
    auto binder = As<CHierarchyBinder>(screen->CreateObject("CHierarchyBinder", "Binder", screen->GetRoot()));
    ASSERT_TRUE(binder);

    // Nothing bound: nothing answers, nothing is asked.
    EXPECT_FALSE(binder->KeyboardKeyDown(13));
    EXPECT_FALSE(binder->KeyboardKeyUp(13));
    EXPECT_FALSE(binder->KeyboardChar(SKeyboardChar{'x'}));
    EXPECT_FALSE(screen->DispatchKey(13, true));
    EXPECT_FALSE(screen->DispatchChar(SKeyboardChar{'x'}));
    EXPECT_TRUE(Journal().empty());

    binder->Bind(map);
    struct KeyCase {
        int32_t key;
        bool down;
        bool answer;
        Lines journal;
    };
    const KeyCase keys[] = {
        {13, true, true, {"key MapLamp"}},
        {27, true, false, {"key MapLamp"}},
        {32, false, true, {"up MapRelease"}},
        {13, false, false, {"up MapRelease"}},
    };
    for (const KeyCase& c : keys) {
        SCOPED_TRACE(std::to_string(c.key) + (c.down ? " down" : " up"));
        Journal().clear();
        EXPECT_EQ(c.down ? binder->KeyboardKeyDown(c.key) : binder->KeyboardKeyUp(c.key), c.answer);
        EXPECT_EQ(Journal(), c.journal);
        Journal().clear();
        // Through the screen's own dispatch, as the input would arrive.
        EXPECT_EQ(screen->DispatchKey(c.key, c.down), c.answer);
        EXPECT_EQ(Journal(), c.journal);
    }

    Journal().clear();
    EXPECT_TRUE(binder->KeyboardChar(SKeyboardChar{'x'}));
    EXPECT_FALSE(binder->KeyboardChar(SKeyboardChar{'y'}));
    EXPECT_TRUE(screen->DispatchChar(SKeyboardChar{'x'}));
    EXPECT_FALSE(screen->DispatchChar(SKeyboardChar{'y'}));
    EXPECT_EQ(Journal(), (Lines{"char MapField", "char MapField", "char MapField", "char MapField"}));

    // Released: inert again.
    binder->ReleaseHierarchy(map);
    Journal().clear();
    EXPECT_FALSE(screen->DispatchKey(13, true));
    EXPECT_FALSE(screen->DispatchChar(SKeyboardChar{'x'}));
    EXPECT_TRUE(Journal().empty());
    map->Finalize();
    screen->Finalize();
}

}  // namespace
}  // namespace servicetest
