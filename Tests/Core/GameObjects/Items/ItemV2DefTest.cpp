// The item definition of the second item system as the game's files keep
// it: its name and its default picture come back from a map file and from
// its binary twin, and the picture is a resource of the game.

#include "Tests/Support/Game/FieldRoundTrip.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"

#include <gtest/gtest.h>

namespace projecttest {
namespace {

TEST(ItemV2Def, TheNameAndTheDefaultPictureComeBackFromTheFileAndItsTwin) {
    const zk::ClassTypeInfoPtr type = zk::CItemV2Def::GetStaticTypeInfo();
    const FieldTexts texts = {{"Item Name", "Brass key"}, {"Default Texture Name", "Items/brass_key.png"}};
    ExpectTextFieldsComeBack(type, texts);
    EXPECT_TRUE(IsResourceNameField(type, "Default Texture Name"));
    EXPECT_FALSE(IsResourceNameField(type, "Item Name"));
}

}  // namespace
}  // namespace projecttest
