// The credits on a real file in the game folder: the file format (CR LF
// line ends, and LF ones in a file without carriage returns), and every
// enter of the location reading the file again and rebuilding the column.

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/Credits.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace counterstest {
namespace {

using actiontest::ActionWorld;
using actiontest::LogLines;
using Lines = std::vector<std::string>;

std::vector<std::string> Described(const std::vector<zk::CCredits::SLine>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(std::to_string(line.style) + "|" + line.text);
    return out;
}

TEST(Credits, LinesAreKeyedByTheirStyleUpToTheCarriageReturn) {
    const struct {
        const char* name;
        std::string text;
        Lines lines;
        size_t undefined;
    } rows[] = {
        {"three lines", "H1;Credits\r\nP;Design\r\nIMG;logo.png\r\n", {"0|Credits", "2|Design", "3|logo.png"}, 0},
        {"keys in any case, blanks kept in the text",
         " h2 ;  Art; and sound\r\n\tcopy;(c)\r\n",
         {"1|  Art; and sound", "4|(c)"},
         0},
        {"a last line without CR", "P;one\r\nP;two", {"2|one", "2|two"}, 0},
        {"unknown key and empty text", "XX;nope\r\nP;\r\nP;kept\r\n", {"2|kept"}, 1},
        {"stops at an empty key", "P;one\r\n;two\r\nP;three\r\n", {"2|one"}, 0},
        {"LF line ends", "P;one\nP;two\n", {"2|one", "2|two"}, 0},
        {"LF line ends and a last line without one", "H1;one\n\nP;two", {"0|one", "2|two"}, 0},
        {"a lone LF in a CR LF file stays in the text", "P;one\ntwo\r\nH1;x\r\n", {"2|one\ntwo", "0|x"}, 0},
        {"empty", "", {}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LogLines log;
        zk::CCredits credits;
        EXPECT_EQ(Described(credits.ParseLines(row.text)), row.lines);
        EXPECT_EQ(log.Count('w', "Not defined style!"), row.undefined);
    }
}

// Written beside the map files; the file system lists its folder anew.
void WriteFile(ActionWorld& world, const std::string& name, const std::string& text) {
    { std::ofstream(world.Game() + "/" + name, std::ios::binary) << text; }
    if (std::shared_ptr<zk::IFileSystem> files = zk::GetFileSystem()) files->Rescan(nullptr);
}

std::vector<std::string> Column(const std::shared_ptr<zk::CCredits>& credits) {
    std::vector<std::string> out;
    for (uint32_t i = 0; i < credits->GetChildCount(); ++i) {
        zk::CHierarchyObject* clone = zk::CHierarchyObject::From(credits->GetChild(i));
        std::string entry = clone->GetName();
        for (uint32_t j = 0; j < clone->GetChildCount(); ++j) {
            zk::CHierarchyObject* part = zk::CHierarchyObject::From(clone->GetChild(j));
            if (auto label = zk::rtti_pointer_cast<zk::CBaseLabel>(part->GetSelf()))
                entry += " '" + label->GetCaption() + "'";
            else if (auto panel = zk::rtti_pointer_cast<zk::CPanel>(part->GetSelf()))
                entry += " [" + panel->GetTextureName() + "]";
        }
        out.push_back(entry);
    }
    return out;
}

// Without a font the labels show no lines and keep 10 of height; their
// templates lose nothing of their own height around a label 10 high. The
// picture does not load here: its panel, and so the image clone, fold to
// nothing (the image sizes are the roll tests' own).
TEST(Credits, EveryEnterReadsTheFileAndRebuildsTheColumn) {
    ActionWorld world;
    auto templates = world.Add("CWidget", "Templates");
    auto heading = world.Add("CWidget", "Heading", templates);
    ASSERT_TRUE(world.Set(heading, "Height", "40"));
    ASSERT_TRUE(world.Set(world.Add("CLabel", "Text", heading), "Height", "10"));
    auto paragraph = world.Add("CWidget", "Paragraph", templates);
    ASSERT_TRUE(world.Set(paragraph, "Height", "20"));
    ASSERT_TRUE(world.Set(world.Add("CLabel", "Text", paragraph), "Height", "10"));
    auto image = world.Add("CWidget", "Image", templates);
    ASSERT_TRUE(world.Set(image, "Height", "30"));
    world.Add("CPanel", "Picture", image);
    auto credits = world.Add("CCredits", "Credits");
    ASSERT_TRUE(world.Link(credits, "H1 style", heading));
    ASSERT_TRUE(world.Link(credits, "P style", paragraph));
    ASSERT_TRUE(world.Link(credits, "IMG style", image));
    ASSERT_TRUE(world.Set(credits, "File name", "credits.txt"));
    ASSERT_TRUE(world.Set(credits, "End offset", "5"));
    WriteFile(world, "credits.txt", "H1;Credits\r\nP;Design\r\nIMG;logo.png\r\nCOPY;(c)\r\n");
    ASSERT_TRUE(world.SaveAndLoad());
    auto loaded = world.FindAs<zk::CCredits>("Credits");
    ASSERT_TRUE(loaded);
    loaded->m_StartPosition = zk::vec2{0.0f, 10.0f};

    LogLines log;
    loaded->EnterLocation();
    EXPECT_EQ(Column(loaded), (Lines{"Heading 'Credits'", "Paragraph 'Design'", "Image [logo.png]"}));
    EXPECT_EQ(log.Count('w', "Not initiated style!"), 1u) << "COPY has no template";
    EXPECT_FLOAT_EQ(loaded->GetHeight(), 10.0f + 40.0f + 20.0f + 0.0f + 5.0f);
    auto second = zk::CHierarchyObject::From(loaded->GetChild(1));
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(zk::rtti_pointer_cast<zk::CWidget>(second->GetSelf())->GetPosition().y, 50.0f);

    WriteFile(world, "credits.txt", "P;Thanks\r\n");
    loaded->EnterLocation();
    EXPECT_EQ(Column(loaded), (Lines{"Paragraph 'Thanks'"})) << "read again, rebuilt from scratch";
    EXPECT_FLOAT_EQ(loaded->GetHeight(), 10.0f + 20.0f + 5.0f);

    loaded->m_FileName = "missing.txt";
    EXPECT_FALSE(loaded->Load());
    EXPECT_TRUE(loaded->GetLines().empty());
}

}  // namespace
}  // namespace counterstest
