// The second movie panel's full-screen fit, read back from the null back
// end's image: with "Fullscreen movie", a build whose resource set asks for
// 4:3 full-screen movies and a scene that is not a non-wide one, a 1366 x
// 768 panel shows its movie 1024 x 768, moved right by 171. Any one of the
// three missing, the image covers the panel.

#include "Core/Source/BuildSettings/BuildSettings.h"
#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSettings/BuildSettings_ResourcesSet.h"
#include "Core/Source/BuildSystem/LoadInfo.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/MoviePanels/MPWorld.h"

#include <gtest/gtest.h>

namespace mptest {
namespace {

template <class T>
std::shared_ptr<T> MPBuildObject(const std::shared_ptr<CHierarchy>& hierarchy, const char* className,
                                 const std::string& name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* raw = CHierarchyObject::From(hierarchy->CreateObject(className, name, parent));
    return raw ? rtti_pointer_cast<T>(raw->GetSelf()) : nullptr;
}

// The load information of a build "release" whose one resource set serves
// "windows", made by the engine's own load information from the build.
std::shared_ptr<CLoadInfo> MPMakeLoadInfo() {
    std::shared_ptr<CHierarchy> hierarchy = CMorl::Morl()->CreateHierarchy(true, false);
    HierarchyObjectPtr root = hierarchy->CreateObject("CHierarchyRoot", "BuildSystemConfiguration", {});
    auto group = MPBuildObject<CBuildSettings_ResSetGroup>(hierarchy, "CBuildSettings_ResSetGroup", "sets", root);
    auto set = MPBuildObject<CBuildSettings_ResourcesSet>(hierarchy, "CBuildSettings_ResourcesSet", "pc",
                                                          group ? group->GetObjectSelf() : nullptr);
    auto build = MPBuildObject<CBuildSettings_Build>(hierarchy, "CBuildSettings_Build", "release", root);
    auto info = std::make_shared<CLoadInfo>();
    if (group && set && build) {
        set->m_SupportedDevices = {"windows"};
        build->SetResourcesSetsGroup(group);
        if (!info->LoadFromBuild(build, "windows", "en")) info.reset();
    }
    hierarchy->Finalize();
    return info;
}

struct MPFitSize {
    float width, height, moved;
};

MPFitSize MPImageFit(CMoviePanel2& panel) {
    panel.ApplyImageSize();
    const std::shared_ptr<IGfxImage2D>& image = panel.GetImage();
    if (!image) return {-1.0f, -1.0f, -1.0f};
    EXPECT_FLOAT_EQ(image->GetTransform()->m[13], 0.0f) << "never moved up or down";
    return {image->GetWidth(), image->GetHeight(), image->GetTransform()->m[12]};
}

class MPFit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Menu());
        m_Previous = GetLoadInfo(false);
        m_Atlases = GetAtlasManager();
        build = MPMakeLoadInfo();
        ASSERT_TRUE(build && build->IsValid());
        ASSERT_TRUE(build->GetResourcesSetLoadInfo());
    }
    void TearDown() override { SetBuildServices(m_Previous, m_Atlases); }
    void UseBuild(bool crop) {
        build->GetResourcesSetLoadInfo()->m_Crop43FSVid = crop;
        SetBuildServices(build, m_Atlases);
    }

    MPGame game;
    std::shared_ptr<CLoadInfo> build;

private:
    std::shared_ptr<ILoadInfo> m_Previous;
    std::shared_ptr<IMorlAtlasManager> m_Atlases;
};

TEST_F(MPFit, AWidePanelShowsA43MovieCentredOnlyWhenAllThreeAgree) {
    UseBuild(true);
    EXPECT_TRUE(build->IsCrop43FullscreenVideo());
    const struct {
        const char* panel;
        bool fits;
    } cases[] = {
        {"FitWide", true},      // a wide scene
        {"FitNarrow", false},   // exactly a non-wide scene
        {"FitNoScene", false},  // no scene at all
        {"FitOff", false},      // "Fullscreen movie" off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        auto panel = game.Movie2(c.panel);
        ASSERT_TRUE(panel && panel->GetImage());
        EXPECT_EQ(panel->FitsFullscreen(), c.fits);
        const MPFitSize size = MPImageFit(*panel);
        EXPECT_FLOAT_EQ(size.width, c.fits ? 1024.0f : 1366.0f);
        EXPECT_FLOAT_EQ(size.height, 768.0f);
        EXPECT_FLOAT_EQ(size.moved, c.fits ? 171.0f : 0.0f) << "(1366 - 1024) x 0.5";
    }
    // A new size fits again: 1600 x 900 gives 1200 x 900 moved by 200.
    auto wide = game.Movie2("FitWide");
    SetField(*wide, "Width", "1600");
    SetField(*wide, "Height", "900");
    EXPECT_FLOAT_EQ(wide->GetImage()->GetWidth(), 1200.0f);
    EXPECT_FLOAT_EQ(wide->GetImage()->GetHeight(), 900.0f);
    EXPECT_FLOAT_EQ(wide->GetImage()->GetTransform()->m[12], 200.0f);
}

TEST_F(MPFit, WithoutTheBuildsSettingTheImageCoversThePanelAgain) {
    auto wide = game.Movie2("FitWide");
    ASSERT_TRUE(wide);
    UseBuild(true);
    ASSERT_FLOAT_EQ(MPImageFit(*wide).moved, 171.0f);
    UseBuild(false);
    const MPFitSize unset = MPImageFit(*wide);
    EXPECT_FLOAT_EQ(unset.width, 1366.0f);
    EXPECT_FLOAT_EQ(unset.moved, 0.0f) << "the earlier fit is undone";
    // No build settings active at all.
    SetBuildServices(nullptr, GetAtlasManager());
    ASSERT_FALSE(GetLoadInfo(true));
    EXPECT_FALSE(wide->FitsFullscreen());
    EXPECT_FLOAT_EQ(MPImageFit(*wide).width, 1366.0f);
}

}  // namespace
}  // namespace mptest
