// The credits roll in the editor and for the font generator: the
// declaration the editor shows, the rebuild after editing "File name" or
// pressing "Update" under the engine root's object-creation flag (lowered
// again afterwards; a file that does not open keeps the old roll), and the
// pairs of font and text the font generator collects.

#include "Tests/Core/GameObjects/Extras/XtrCreditsWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace xtrtest {
namespace {

using FontTexts = std::vector<std::pair<std::string, std::string>>;

TEST(XtrCreditsEditing, FieldsAsTheEditorShowsThem) {
    actiontest::ExpectDeclaredFields({{"CCredits",
                                       {{"H1 style", 0, ""},
                                        {"H2 style", 0, ""},
                                        {"P style", 0, ""},
                                        {"IMG style", 0, ""},
                                        {"COPY style", 0, ""},
                                        {"File name", zk::kFieldResourceName, "File with credits"},
                                        {"Start position", 0, ""},
                                        {"End offset", 0, ""},
                                        {"Update", zk::kFieldCommandButton, "Update"}}}},
                                     zk::kFieldResourceName | zk::kFieldCommandButton | zk::kFieldFlag1);
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CCredits", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->FindField("File name")->GetFileFilter(), "");
    EXPECT_TRUE(type->GetOwnTriggers().empty());
    EXPECT_EQ(zk::CCredits::GetStyleFieldNames(),
              (std::vector<std::string>{"H1 style", "H2 style", "P style", "IMG style", "COPY style"}));
    zk::CCredits fresh;
    EXPECT_TRUE(fresh.m_FileName.empty());
    EXPECT_FLOAT_EQ(fresh.m_EndOffset, 0.0f);
    EXPECT_FLOAT_EQ(fresh.m_StartPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(fresh.m_StartPosition.y, 0.0f);
    actiontest::ExpectClassRoundTrip("CCredits");
}

TEST(XtrCreditsEditing, EditingTheFileNameRebuildsUnderTheCreationFlag) {
    CreditsWorld world(SXtrCreditsOptions{"first.txt", false, true, false});
    ASSERT_TRUE(world.Ready());
    world.Write("first.txt", "H1;First\r\n");
    world.Write("second.txt", "H1;Second\r\nH1;Third\r\nP;Fourth\r\n");
    zk::CMorl* root = zk::CMorl::Instance();
    world.journal.Take();
    world.Enter();
    EXPECT_EQ(world.journal.Take(), (Journal{"probe loaded, creation flag lowered"})) << "a location enter";
    ASSERT_EQ(world.credits->GetChildCount(), 1u);

    ZarnelTest::EditField(*world.credits, "File name", "second.txt");
    EXPECT_EQ(world.journal.Take(),
              (Journal{"probe loaded, creation flag raised", "probe loaded, creation flag raised"}));
    EXPECT_FALSE(root->GetObjectCreationFlag()) << "lowered after the rebuild";
    EXPECT_EQ(world.credits->GetChildCount(), 3u);

    world.Write("second.txt", "P;Only\r\n");
    world.credits->OnPropertyChange(world.credits->GetClassTypeInfo()->FindField("Update"));
    EXPECT_FALSE(root->GetObjectCreationFlag());
    ASSERT_EQ(world.credits->GetChildCount(), 1u) << "pressing Update reads the file again";
    EXPECT_NE(world.Column().front().find("'Only'"), std::string::npos);

    ZarnelTest::EditField(*world.credits, "File name", "missing.txt");
    EXPECT_FALSE(root->GetObjectCreationFlag());
    EXPECT_EQ(world.credits->GetChildCount(), 1u) << "a file that does not open keeps the old roll";

    world.credits->m_FileName = "first.txt";
    ZarnelTest::EditField(*world.credits, "End offset", "7");
    EXPECT_EQ(world.credits->GetChildCount(), 1u) << "other fields rebuild nothing";
    EXPECT_TRUE(world.journal.Take().empty());
}

TEST(XtrCreditsEditing, FontTextsPairEveryLineWithItsTemplatesLabels) {
    CreditsWorld world(SXtrCreditsOptions{"credits.txt", true, false, false});
    ASSERT_TRUE(world.Ready());
    world.Write("credits.txt", "H1;Credits\r\nIMG;logo.png\r\nCOPY;(c)\r\nP;Design\r\n");
    FontTexts texts;
    world.credits->GatherFontTexts(texts);
    EXPECT_EQ(texts, (FontTexts{{"Default", "Credits"}, {"Default", "Design"}}))
        << "the image has no label; COPY has no template";
    EXPECT_EQ(world.credits->GetLines().size(), 4u) << "read for the gathering";
}

}  // namespace
}  // namespace xtrtest
