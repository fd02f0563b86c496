// The item definition of the second item system as the game's files keep
// it: its name and its default picture come back from a map file and from
// its binary twin, and the picture is a resource of the game.

#include "Tests/Support/Game/FieldRoundTrip.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"

#include <gtest/gtest.h>

namespace projecttest {
namespace {

TEST(ItemV2Def, TheNameAndTheDefaultPictureComeBackFromTheFileAndItsTwin) {
    ProjectWorld world;
    world.Start();
    const zk::ClassTypeInfoPtr type = zk::CItemV2Def::GetStaticTypeInfo();
    const FieldTexts texts = {{"Item Name", "Brass key"}, {"Default Texture Name", "Items/brass_key.png"}};
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "twin" : "XML");
        EXPECT_EQ(RoundTripTextFields(world.Game(), type, texts, twin), texts);
    }
    EXPECT_TRUE(IsResourceNameField(type, "Default Texture Name"));
    EXPECT_FALSE(IsResourceNameField(type, "Item Name"));
}

}  // namespace
}  // namespace projecttest
