// The player presentation on a map written and read back, drawn by the
// engine's renderer over the null back end: pictures made in the test
// (LZ4 blocks of 64 x 64 RGBA) become textures in the frame's pre-render,
// a newer picture takes the current one's place once uploaded, damaged
// entries are dropped with one error line each, an upload that keeps
// failing is given up with one error line, and Uninitialize destroys the
// current picture and empties the presentation.

#include "Core/Source/GameObjects/UserPresentation/PlayerPresentation.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"
#include "Tests/Core/GameObjects/UserPresentation/TestPictures.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace presentationtest {
namespace {

using namespace zk;
using Entry = CXlivePlayerPresentation::PictureEntryPtr;
using Lines = std::vector<std::string>;

constexpr int kSide = 64;

std::string Uploaded(const std::string& name) { return "PlayerPresentation: Texture \"" + name + "\" uploaded."; }

Entry GoodPicture(const std::string& name) {
    return CXlivePlayerPresentation::MakePictureEntry(name, kSide, kSide, Compress(SplitPicture(kSide, kSide)));
}

// "Player" presents into the label "Name" (captioned) and the shown panel
// "Picture".
void BuildPresentation(CHierarchy& map, const HierarchyObjectPtr& scene) {
    auto label = std::dynamic_pointer_cast<CLabel>(map.CreateObject("CLabel", "Name", scene));
    auto panel = std::dynamic_pointer_cast<CPanel>(map.CreateObject("CPanel", "Picture", scene));
    auto player = std::dynamic_pointer_cast<CXlivePlayerPresentation>(
        map.CreateObject("CXlivePlayerPresentation", "Player", scene));
    ASSERT_TRUE(label && panel && player);
    label->SetCaption("Somebody");
    panel->SetVisible(true);
    player->m_NameLabel = label->GetSelf();
    player->m_PicturePanel = panel->GetSelf();
}

class PlayerPresentation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ZarnelTest::SaveBuiltScene(ground.folder.Root(), "presentation", &BuildPresentation, false));
        map = ZarnelTest::MakeHierarchy("presentation");
        ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*map, ground.folder.Root(), "presentation",
                                               ZarnelTest::EStoredForm::kMapFile));
        auto root = CHierarchyObject::From(map->GetRoot());
        player = rtti_pointer_cast<CXlivePlayerPresentation>(
            CHierarchyObject::From(ZarnelTest::FindDescendant(map->GetRoot(), "Player"))->GetSelf());
        label = rtti_pointer_cast<CLabel>(
            CHierarchyObject::From(ZarnelTest::FindDescendant(map->GetRoot(), "Name"))->GetSelf());
        panel = rtti_pointer_cast<CPanel>(
            CHierarchyObject::From(ZarnelTest::FindDescendant(map->GetRoot(), "Picture"))->GetSelf());
        ASSERT_TRUE(root && player && label && panel);
        ASSERT_EQ(player->m_NameLabel.lock(), label) << "the reference came back from the file";
        renderer = GetRenderer();
        ASSERT_TRUE(renderer);
    }
    void TearDown() override {
        if (map) map->Finalize();
    }
    // Frames as the engine draws them: the map's pre-render walk.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) map->PreRender();
    }
    bool Presented() const { return label->GetCaption().empty() && !panel->IsVisible(); }

    ZarnelTest::NullRendererGameFolder ground{"zarnel-player-presentation", 800, 600};
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CXlivePlayerPresentation> player;
    std::shared_ptr<CLabel> label;
    std::shared_ptr<CPanel> panel;
    std::shared_ptr<IGfxRenderer> renderer;
};

TEST_F(PlayerPresentation, APictureIsUploadedOnceInTheFramesPreRender) {
    zk::TestSupport::LogCapture log;
    Entry picture = GoodPicture("player_one");
    player->PresentPicture(picture);
    EXPECT_EQ(player->GetCurrentPicture(), picture);
    Frames(3);
    ASSERT_TRUE(picture->texture);
    EXPECT_TRUE(picture->texture->IsLoaded());
    EXPECT_EQ(picture->texture->GetWidth(), uint32_t(kSide));
    EXPECT_EQ(picture->texture->GetHeight(), uint32_t(kSide));
    EXPECT_EQ(renderer->GetImage("player_one"), picture->texture) << "published under its name";
    EXPECT_EQ(log.Count(Uploaded("player_one")), 1u);
    EXPECT_TRUE(log.Messages('e').empty());
    EXPECT_FALSE(Presented()) << "nothing was replaced: the presentation is left alone";
    EXPECT_EQ(player->GetPendingPictures().size(), 1u);
}

TEST_F(PlayerPresentation, ANewerPictureTakesThePlaceOnceItIsUploaded) {
    Entry first = GoodPicture("player_first");
    Entry second = GoodPicture("player_second");
    player->PresentPicture(first);
    Frames(1);
    ASSERT_TRUE(first->texture);
    player->PresentPicture(second);
    EXPECT_EQ(first->replacement, second);
    EXPECT_EQ(player->GetCurrentPicture(), first) << "until the newer one has its texture";
    Frames(1);
    EXPECT_EQ(player->GetCurrentPicture(), second);
    EXPECT_EQ(player->GetPendingPictures(), std::vector<Entry>{second});
    EXPECT_TRUE(Presented());
}

TEST_F(PlayerPresentation, ADroppedPictureInTheChainLetsTheOneAfterItTakeThePlace) {
    Entry first = GoodPicture("chain_first");
    player->PresentPicture(first);
    Frames(1);
    ASSERT_TRUE(first->texture);
    Entry bad = CXlivePlayerPresentation::MakePictureEntry("chain_bad", kSide, kSide, {1, 2, 3});
    Entry third = GoodPicture("chain_third");
    player->PresentPicture(bad);
    player->PresentPicture(third);
    EXPECT_EQ(first->replacement, bad);
    EXPECT_EQ(bad->replacement, third);
    zk::TestSupport::LogCapture log;
    Frames(2);
    EXPECT_EQ(log.Messages('e').size(), 1u);
    EXPECT_EQ(player->GetCurrentPicture(), third);
    EXPECT_EQ(player->GetPendingPictures(), std::vector<Entry>{third});
    EXPECT_TRUE(Presented());
}

TEST_F(PlayerPresentation, ARetiredPicturePresentedAgainTakesThePlaceBack) {
    Entry first = GoodPicture("again_first");
    Entry second = GoodPicture("again_second");
    player->PresentPicture(first);
    Frames(1);
    player->PresentPicture(second);
    Frames(1);
    ASSERT_EQ(player->GetCurrentPicture(), second);
    ASSERT_EQ(player->GetPendingPictures(), std::vector<Entry>{second});

    player->PresentPicture(first);
    EXPECT_EQ(second->replacement, first);
    EXPECT_FALSE(first->replacement) << "what it named before it was retired is forgotten";
    Frames(1);
    EXPECT_EQ(player->GetCurrentPicture(), first);
    EXPECT_EQ(player->GetPendingPictures(), std::vector<Entry>{first});
    // A waiting picture presented again keeps its place in the chain.
    Entry third = GoodPicture("again_third");
    Entry fourth = GoodPicture("again_fourth");
    player->PresentPicture(third);
    player->PresentPicture(fourth);
    player->PresentPicture(third);
    EXPECT_EQ(first->replacement, third);
    EXPECT_EQ(third->replacement, fourth);
    EXPECT_FALSE(fourth->replacement);
}

TEST_F(PlayerPresentation, ListedPicturesStayUploadedBesideTheShownOneAndPresentingTwiceChainsNothing) {
    std::vector<Entry> listed;
    for (int i = 0; i < 3; ++i) {
        listed.push_back(GoodPicture("player_listed_" + std::to_string(i)));
        player->AddPicture(listed.back());
        player->AddPicture(listed.back());
    }
    Entry shown = GoodPicture("player_shown");
    player->PresentPicture(shown);
    player->PresentPicture(shown);
    EXPECT_FALSE(shown->replacement) << "a picture never replaces itself";
    Frames(3);
    ASSERT_EQ(player->GetPendingPictures().size(), 4u);
    for (const Entry& entry : player->GetPendingPictures()) {
        ASSERT_TRUE(entry->texture) << entry->textureName;
        EXPECT_TRUE(entry->texture->IsLoaded());
    }
    EXPECT_EQ(player->GetCurrentPicture(), shown);
    EXPECT_FALSE(Presented());
}

TEST_F(PlayerPresentation, WithNothingPendingOrNoRendererNothingChanges) {
    zk::TestSupport::LogCapture log;
    Frames(3);
    EXPECT_EQ(label->GetCaption(), "Somebody");
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(log.Empty());

    Entry picture = GoodPicture("player_later");
    player->PresentPicture(picture);
    SetRenderer(nullptr);
    Frames(2);
    SetRenderer(renderer);
    EXPECT_FALSE(picture->texture) << "the pass waits for a renderer";
    EXPECT_EQ(log.Count(Uploaded("player_later")), 0u);
    Frames(1);
    EXPECT_TRUE(picture->texture);
}

struct SBadPicture {
    const char* label;
    int width;
    int height;
    // The pixel bytes compressed: width * height * 4 plus this.
    int extraBytes;
    // Bytes cut from the end of the block.
    int cut;
    // Refused for its sizes, else for its data.
    bool outside;
};

void PrintTo(const SBadPicture& row, std::ostream* out) { *out << row.label; }

constexpr bool kOutside = true;
constexpr bool kUndecodable = false;

std::string ExpectedDrop(const SBadPicture& row) {
    const std::string size = std::to_string(row.width) + " x " + std::to_string(row.height);
    return row.outside ? "PlayerPresentation: Picture \"bad\" has a size of " + size + ", outside 1 to 4096; dropped."
                       : "PlayerPresentation: Picture \"bad\" does not decode to " + size + " pixels; dropped.";
}

class PlayerPresentationBadInput : public PlayerPresentation, public ::testing::WithParamInterface<SBadPicture> {};

TEST_P(PlayerPresentationBadInput, TheEntryIsDroppedWithOneErrorLineAndOthersStillUpload) {
    const SBadPicture& row = GetParam();
    // The block is made for a small picture; the entry claims the row's size.
    std::vector<uint8_t> pixels = SplitPicture(kSide, kSide);
    pixels.resize(size_t(int(pixels.size()) + row.extraBytes), 7);
    std::vector<uint8_t> block = Compress(pixels);
    ASSERT_FALSE(block.empty());
    block.resize(block.size() - size_t(row.cut));
    Entry bad = CXlivePlayerPresentation::MakePictureEntry("bad", row.width, row.height, block);
    Entry good = GoodPicture("player_good");

    zk::TestSupport::LogCapture log;
    player->PresentPicture(bad);
    player->PresentPicture(good);
    Frames(4);
    EXPECT_EQ(log.Messages('e'), Lines{ExpectedDrop(row)});
    EXPECT_FALSE(bad->texture);
    EXPECT_EQ(player->GetPendingPictures(), std::vector<Entry>{good});
    EXPECT_EQ(player->GetCurrentPicture(), good) << "the waiting picture took the dropped one's place";
    ASSERT_TRUE(good->texture);
    EXPECT_EQ(log.Count(Uploaded("player_good")), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PlayerPresentationBadInput,
    ::testing::Values(SBadPicture{"wider than 4096", 4097, 64, 0, 0, kOutside},
                      SBadPicture{"taller than 4096", 64, 5000, 0, 0, kOutside},
                      SBadPicture{"no width", 0, 64, 0, 0, kOutside},
                      SBadPicture{"negative height", 64, -3, 0, 0, kOutside},
                      SBadPicture{"a 32-bit overflow of its size", 65536, 65536, 0, 0, kOutside},
                      SBadPicture{"the largest sides", INT_MAX, INT_MAX, 0, 0, kOutside},
                      SBadPicture{"pixels short by a byte", kSide, kSide, -1, 0, kUndecodable},
                      SBadPicture{"pixels long by a byte", kSide, kSide, 1, 0, kUndecodable},
                      SBadPicture{"block cut by a byte", kSide, kSide, 0, 1, kUndecodable},
                      SBadPicture{"larger than its data", 4096, 4096, 0, 0, kUndecodable}),
    [](const ::testing::TestParamInfo<SBadPicture>& info) {
        std::string name = info.param.label;
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(PlayerPresentation, AnUploadThatKeepsFailingIsGivenUpWithOneErrorLine) {
    // Another picture holds the name already: the renderer refuses a second.
    const std::vector<uint8_t> pixels = SplitPicture(4, 4);
    ASSERT_TRUE(renderer->CreateImageFromRgba("player_taken", pixels.data(), 4, 4));
    Entry picture = GoodPicture("player_taken");
    player->PresentPicture(picture);
    zk::TestSupport::LogCapture log;
    Frames(12);
    EXPECT_EQ(log.Messages('e'), Lines{"PlayerPresentation: Failed to upload texture \"player_taken\"."});
    EXPECT_EQ(log.Count(Uploaded("player_taken")), 0u);
    EXPECT_TRUE(picture->failed);
    EXPECT_EQ(picture->attemptsLeft, 0);
    EXPECT_FALSE(picture->reuploadRequested);
    EXPECT_FALSE(picture->texture);
    EXPECT_EQ(player->GetPendingPictures().size(), 1u) << "it stays listed, given up";
}

TEST_F(PlayerPresentation, UninitializeDestroysTheCurrentPictureAndEmptiesThePresentation) {
    Entry picture = GoodPicture("player_gone");
    player->PresentPicture(picture);
    Frames(1);
    ASSERT_TRUE(picture->texture);
    const std::shared_ptr<IGfxImage> image = picture->texture;
    zk::TestSupport::LogCapture log;
    player->Uninitialize();
    EXPECT_TRUE(log.Has('m', "PlayerPresentation: Texture \"player_gone\" destroyed."));
    EXPECT_FALSE(image->IsLoaded()) << "the renderer's texture of that name is gone";
    EXPECT_FALSE(player->GetCurrentPicture());
    EXPECT_TRUE(player->GetPendingPictures().empty());
    EXPECT_TRUE(Presented());
}

TEST_F(PlayerPresentation, ClosingTheMapDestroysTheCurrentPicture) {
    Entry picture = GoodPicture("player_closed");
    player->PresentPicture(picture);
    Frames(1);
    ASSERT_TRUE(picture->texture);
    const std::shared_ptr<IGfxImage> image = picture->texture;
    zk::TestSupport::LogCapture log;
    map->Finalize();
    map.reset();
    EXPECT_EQ(log.Count("PlayerPresentation: Texture \"player_closed\" destroyed."), 1u);
    EXPECT_FALSE(image->IsLoaded());
    EXPECT_FALSE(player->GetCurrentPicture());
}

}  // namespace
}  // namespace presentationtest
