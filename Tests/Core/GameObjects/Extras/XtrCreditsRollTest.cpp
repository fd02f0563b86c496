// The credits roll on real files of the game folder, rebuilt when the map
// enters its location: CR LF and LF files give the same roll, keys in any
// case, unknown keys and empty texts, the labels grown to the lines they
// wrap to, the clones stacked from "Start position", the image panels
// fitted to their pictures, and the files that give nothing.

#include "Tests/Core/GameObjects/Extras/XtrCreditsWorld.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xtrtest {
namespace {

using actiontest::LogLines;
using Column = std::vector<std::string>;

std::shared_ptr<zk::CBaseLabel> LabelOf(const std::shared_ptr<zk::CWidget>& clone) {
    auto labels = projecttest::ChildrenAs<zk::CBaseLabel>(*clone);
    return labels.empty() ? nullptr : labels.front();
}

TEST(XtrCreditsRoll, CrLfAndLfFilesGiveTheSameRoll) {
    const std::string crlf = "H1;Credits\r\nP;Design\r\nIMG;logo.png\r\nCOPY;(c) 2024; all rights\r\n";
    const std::string lf = "H1;Credits\nP;Design\nIMG;logo.png\nCOPY;(c) 2024; all rights\n";
    std::vector<Column> rolls;
    std::vector<float> heights;
    for (const std::string* text : {&crlf, &lf}) {
        CreditsWorld world;
        ASSERT_TRUE(world.Ready());
        world.Write("credits.txt", *text);
        world.Enter();
        rolls.push_back(world.Column());
        heights.push_back(world.credits->GetHeight());
    }
    ASSERT_EQ(rolls[0].size(), 4u) << ::testing::PrintToString(rolls[0]);
    EXPECT_EQ(rolls[1], rolls[0]);
    EXPECT_FLOAT_EQ(heights[1], heights[0]);
    EXPECT_NE(rolls[0][0].find("'Credits'"), std::string::npos);
    EXPECT_NE(rolls[0][2].find("[logo.png]"), std::string::npos);
    EXPECT_NE(rolls[0][3].find("'(c) 2024; all rights'"), std::string::npos) << "semicolons stay in the text";
}

TEST(XtrCreditsRoll, KeysInAnyCaseUnknownKeysAndEmptyTexts) {
    CreditsWorld world;
    ASSERT_TRUE(world.Ready());
    world.Write("credits.txt", " h1 ;Credits\r\np;Design\r\nX;nope\r\nP;\r\n\tcopy\t;  spaced  \r\n");
    LogLines log;
    world.Enter();
    const Column column = world.Column();
    ASSERT_EQ(column.size(), 3u) << ::testing::PrintToString(column);
    EXPECT_EQ(column[0].substr(0, 8), "Heading ");
    EXPECT_EQ(column[1].substr(0, 10), "Paragraph ");
    EXPECT_NE(column[2].find("'  spaced  '"), std::string::npos) << "the text as written";
    EXPECT_EQ(log.Count('w', "Not defined style!"), 1u);
    EXPECT_EQ(log.Warnings().size(), 1u) << "the empty paragraph is dropped silently";
}

TEST(XtrCreditsRoll, LabelsGrowToTheirLinesAndClonesStackFromTheStartPosition) {
    CreditsWorld world;
    ASSERT_TRUE(world.Ready());
    // The heading wraps to three lines in its label's width.
    world.Write("credits.txt", "H1;Sound Music Voices\r\nP;Art\r\n");
    world.Enter();
    ASSERT_EQ(world.credits->GetChildCount(), 2u);
    std::shared_ptr<zk::CWidget> first = world.Clone(0);
    std::shared_ptr<zk::CWidget> second = world.Clone(1);
    std::shared_ptr<zk::CBaseLabel> heading = LabelOf(first);
    std::shared_ptr<zk::CBaseLabel> paragraph = LabelOf(second);
    ASSERT_TRUE(heading && paragraph);
    ASSERT_EQ(heading->GetLineCount(), 3u);
    const float lineHeight = heading->GetLineHeight();
    ASSERT_FLOAT_EQ(lineHeight, 20.0f) << "the font's line height the example assumes";
    EXPECT_FLOAT_EQ(heading->GetHeight(), 3 * (2.0f + 20.0f) + 10.0f);
    EXPECT_FLOAT_EQ(heading->GetHeight(), 76.0f);
    const float margin = kTextTemplateHeight - kLabelHeight;
    EXPECT_FLOAT_EQ(first->GetHeight(), 76.0f + margin);
    ASSERT_EQ(paragraph->GetLineCount(), 1u);
    EXPECT_FLOAT_EQ(second->GetHeight(), 1 * (2.0f + 20.0f) + 10.0f + margin);

    EXPECT_FLOAT_EQ(first->GetPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(first->GetPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(second->GetPosition().x, 0.0f) << "only the first clone takes the start's x";
    EXPECT_FLOAT_EQ(second->GetPosition().y, 50.0f + first->GetHeight());
    EXPECT_FLOAT_EQ(world.credits->GetHeight(), second->GetPosition().y + second->GetHeight() + 5.0f);
}

TEST(XtrCreditsRoll, ImagePanelsTakeTheirPictureAndScaleTheClone) {
    CreditsWorld world(SXtrCreditsOptions{"credits.txt", false, false, true});
    ASSERT_TRUE(world.Ready());
    world.Write("credits.txt", "IMG;logo.png\r\n");
    world.Enter();
    ASSERT_EQ(world.credits->GetChildCount(), 1u);
    std::shared_ptr<zk::CWidget> clone = world.Clone(0);
    auto panels = projecttest::ChildrenAs<zk::CPanel>(*clone);
    ASSERT_EQ(panels.size(), 2u);
    const std::shared_ptr<zk::CPanel>& picture = panels[0];
    EXPECT_EQ(picture->GetTextureName(), "logo.png");
    EXPECT_FLOAT_EQ(picture->GetWidth(), 100.0f) << "fitted to the picture";
    EXPECT_FLOAT_EQ(picture->GetHeight(), 50.0f);
    EXPECT_FLOAT_EQ(picture->GetPivot().x, 2 * kPanelPivot.x);
    EXPECT_FLOAT_EQ(picture->GetPivot().y, kPanelPivot.y);
    EXPECT_FLOAT_EQ(picture->GetPosition().x, kPanelPosition.x);
    EXPECT_FLOAT_EQ(picture->GetPosition().y, 2 * kPanelPosition.y);
    EXPECT_FLOAT_EQ(clone->GetHeight(), 2 * kImageTemplateHeight) << "the flat panel leaves the height alone";

    const std::shared_ptr<zk::CPanel>& flat = panels[1];
    EXPECT_EQ(flat->GetTextureName(), "logo.png");
    EXPECT_FLOAT_EQ(flat->GetPivot().x, kPanelPivot.x) << "no width: no scale";
    EXPECT_FLOAT_EQ(flat->GetPivot().y, kPanelPivot.y);
    EXPECT_FLOAT_EQ(flat->GetPosition().x, kPanelPosition.x);
    EXPECT_FLOAT_EQ(flat->GetPosition().y, kPanelPosition.y);
    EXPECT_FLOAT_EQ(world.credits->GetHeight(), 50.0f + 2 * kImageTemplateHeight + 5.0f);
}

TEST(XtrCreditsRoll, AnImageOutsideTheGameFolderIsRefused) {
    CreditsWorld world;
    ASSERT_TRUE(world.Ready());
    ASSERT_FALSE(ZarnelTest::ReadFileBytes(world.world.Project().Root() + "/outside.png").empty());
    EXPECT_FALSE(zk::GetFileSystem()->ReadStream("../outside.png")) << "the file layer refuses the name";
    world.Write("credits.txt", "IMG;../outside.png\r\n");
    LogLines log;
    world.Enter();
    ASSERT_EQ(world.credits->GetChildCount(), 1u);
    auto panels = projecttest::ChildrenAs<zk::CPanel>(*world.Clone(0));
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->GetTextureName(), "../outside.png");
    EXPECT_FLOAT_EQ(panels[0]->GetWidth(), 0.0f) << "no picture: the panel fits to nothing";
    EXPECT_FLOAT_EQ(panels[0]->GetHeight(), 0.0f);
    EXPECT_EQ(log.Count('e', "Renderer: File '../outside.png' does not exists!"), 1u);
}

TEST(XtrCreditsRoll, EmptyMissingAndUnsetGiveNoClones) {
    CreditsWorld world(SXtrCreditsOptions{"credits.txt", true, false, false});
    ASSERT_TRUE(world.Ready());
    world.Write("credits.txt", "H1;Credits\r\nCOPY;(c)\r\n");
    LogLines log;
    world.Enter();
    EXPECT_EQ(world.credits->GetChildCount(), 1u);
    EXPECT_EQ(log.Count('w', "Not initiated style!"), 1u) << "COPY has no template";
    const float height = world.credits->GetHeight();

    world.Write("credits.txt", "");
    world.Enter();
    EXPECT_EQ(world.credits->GetChildCount(), 0u) << "the old clones go";
    EXPECT_FLOAT_EQ(world.credits->GetHeight(), height) << "no clone: the height stays";

    world.Write("credits.txt", "H1;Again\r\n");
    world.Enter();
    ASSERT_EQ(world.credits->GetChildCount(), 1u);
    world.credits->m_FileName = "missing.txt";
    EXPECT_FALSE(world.credits->Load());
    EXPECT_TRUE(world.credits->GetLines().empty());
    world.Enter();
    EXPECT_EQ(world.credits->GetChildCount(), 0u) << "a missing file leaves only the deletion";
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(world.world.Project().Root() + "/credits.txt", "H1;Outside\r\n"));
    world.credits->m_FileName = "../credits.txt";
    EXPECT_FALSE(world.credits->Load()) << "a name climbing out of the game folder";
}

}  // namespace
}  // namespace xtrtest
