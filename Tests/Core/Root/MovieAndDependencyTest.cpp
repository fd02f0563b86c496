// Movie references (bare file names, as the file layer registers files)
// resolved through their descriptors (device and quality
// overrides, packaged builds, damaged descriptors) and the files resources
// need, over a real game folder.

#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSettings/BuildSettings_ResourcesSet.h"
#include "Core/Source/BuildSystem/LoadInfo.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/MorlMovies.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/Core/RootGameFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roottest {
namespace {

using namespace zk;

constexpr const char* kIntro =
    "<Movie source=\"scene/intro.ogv\">"
    "<note source=\"ignored.ogv\" device=\"pc\"/>"
    "<OVERRIDE device=\"PC\" source=\"scene/intro_pc.webm\"/>"
    "<override device=\"pc\" source=\"scene/second.webm\"/>"
    "<override quality=\"high\" source=\"scene/intro_hq.ogv\"/>"
    "<override quality=\"VeryLow\" source=\"scene/intro_small.ogv\"/>"
    "</Movie>";

class Movies : public RootGameFolder {
protected:
    Movies() {
        folder.Write("scene/intro.zarnelmovie", kIntro);
        folder.Write("scene/intro.ogv", "o");
        folder.Write("scene/plain.ogv", "o");
        folder.Write("scene/cut.zarnelmovie", "<movie source=\"scene/a.ogv\"><override");
        folder.Write("scene/film.zarnelmovie", "<film source=\"scene/a.ogv\"/>");
        Root().SetDeviceTypeInfo(CreateDeviceTypeInfo(0, "pc", "PC", {}, 0));
        Mount();
    }
    ~Movies() override {
        SetBuildServices(nullptr, nullptr);
        Root().SetDeviceTypeInfo(nullptr);
    }

    // Load information of a build whose one resource set serves "pc" and
    // packs movies in the container.
    void Package(int32_t container) {
        build = Root().CreateHierarchy(true, false);
        HierarchyObjectPtr root = build->CreateObject("CHierarchyRoot", "BuildSystemConfiguration", {});
        HierarchyObjectPtr group = build->CreateObject("CBuildSettings_ResSetGroup", "release_sets", root);
        HierarchyObjectPtr set = build->CreateObject("CBuildSettings_ResourcesSet", "standard", group);
        CHierarchyObject* setObject = CHierarchyObject::From(set);
        rtti_pointer_cast<CBuildSettings_ResourcesSet>(setObject->GetSelf())->m_SupportedDevices = {"pc"};
        HierarchyObjectPtr definition = build->CreateObject("CBuildSettings_Build", "release", root);
        auto typed = rtti_pointer_cast<CBuildSettings_Build>(CHierarchyObject::From(definition)->GetSelf());
        typed->SetResourcesSetsGroup(
            rtti_pointer_cast<CBuildSettings_ResSetGroup>(CHierarchyObject::From(group)->GetSelf()));
        loadInfo = std::make_shared<CLoadInfo>();
        ASSERT_TRUE(loadInfo->LoadFromBuild(typed, "pc", nullptr));
        std::shared_ptr<CBuildSettings_ResSetLoadInfo> settings = loadInfo->GetResourcesSetLoadInfo();
        ASSERT_TRUE(settings);
        std::shared_ptr<IProperty> format = settings->FindProperty("Container", "Target format");
        ASSERT_TRUE(format);
        format->SetInt32(container);
        SetBuildServices(loadInfo, nullptr);
    }
    void TearDown() override {
        if (build) build->Finalize();
    }

    std::shared_ptr<CHierarchy> build;
    std::shared_ptr<CLoadInfo> loadInfo;
};

struct MovieCase {
    const char* reference;
    int selector;
    bool resolves;
    const char* out;  // "-" when out stays as it was
};

void Check(const MovieCase& c) {
    std::string out = "-";
    EXPECT_EQ(ResolveMovieFile(c.reference, out, c.selector), c.resolves) << c.reference << " " << c.selector;
    EXPECT_EQ(out, c.out) << c.reference << " " << c.selector;
}

TEST_F(Movies, ReferencesResolveThroughDescriptorsAndTheirOverrides) {
    ASSERT_TRUE(mounted);
    const MovieCase cases[] = {
        {"intro.zarnelmovie", kMovieByDevice, true, "scene/intro_pc.webm"},
        {"intro.ogv", kMovieByDevice, true, "scene/intro_pc.webm"},  // through the descriptor
        {"Intro.webm", kMovieByDevice, true, "scene/intro_pc.webm"},
        {"intro.zarnelmovie", 3, true, "scene/intro_hq.ogv"},
        {"INTRO.zarnelmovie", 0, true, "scene/intro_small.ogv"},
        {"intro.zarnelmovie", 1, true, "scene/intro.ogv"},  // no "Low" override
        {"plain.ogv", kMovieByDevice, false, "-"},          // no descriptor
        {"picture.png", kMovieByDevice, false, "-"},
        {"missing.zarnelmovie", kMovieByDevice, false, "-"},
        {"cut.zarnelmovie", kMovieByDevice, false, "-"},
        {"film.zarnelmovie", kMovieByDevice, false, "-"},
    };
    for (const MovieCase& c : cases) Check(c);
    // Without a device profile the descriptor's own source holds.
    Root().SetDeviceTypeInfo(nullptr);
    Check({"intro.zarnelmovie", kMovieByDevice, true, "scene/intro.ogv"});
}

TEST_F(Movies, PackagedBuildsUseTheMovieOfTheBuildsFormat) {
    ASSERT_TRUE(mounted);
    folder.Write("scene/gone.webm", "w");
    Mount();
    Package(1);
    ASSERT_TRUE(Root().GetLoadInfo(true));
    const MovieCase cases[] = {
        {"gone.zarnelmovie", kMovieByDevice, true, "gone.webm"},
        {"absent.zarnelmovie", kMovieByDevice, false, "absent.webm"},
        // A descriptor still in the package is read as one.
        {"intro.zarnelmovie", kMovieByDevice, true, "scene/intro_pc.webm"},
        {"plain.ogv", kMovieByDevice, false, "-"},
    };
    for (const MovieCase& c : cases) Check(c);
}

TEST_F(Movies, ResourceDependencies) {
    ASSERT_TRUE(mounted);
    folder.Write("art/walk.morlimage",
                 "<AnimatedImage fps=\"10\"><frame source=\"walk_1.png\"/><frame source=\"walk_2.png\"/>"
                 "</AnimatedImage>");
    // An effect file written by the engine: two emitters with textures.
    std::shared_ptr<CHierarchy> effect = Root().CreateHierarchy(true, false);
    HierarchyObjectPtr system = effect->CreateObject("CParticleSystem", "fire", {});
    effect->CreateObject("CEmitter2D", "a", system)->FindProperty("Texture", "")->SetString("fx/spark.png");
    effect->CreateObject("CEmitter2D", "b", system)->FindProperty("Texture", "")->SetString("fx/smoke.png");
    folder.MakeFolder("fx");
    Root().SaveParticleEffect(effect, folder.Path("fx"), "fire.morl_effect");
    effect->Finalize();
    Mount();

    struct Case {
        const char* path;
        bool known;
        std::vector<std::string> files;
    } cases[] = {
        {"Walk.MORLIMAGE", true, {"walk_1.png", "walk_2.png"}},
        {"Fire.MORL_EFFECT", true, {"fx/spark.png", "fx/smoke.png"}},
        {"intro.zarnelmovie", true, {"scene/intro_pc.webm"}},
        {"Scene/Intro.OGV", true, {"scene/intro.ogv"}},
        {"clips.webm/readme.txt", true, {"clips.webm/readme.txt"}},
        {"missing.morlimage", false, {}},
        {"missing.zarneleffect", false, {}},
        {"missing.zarnelmovie", false, {}},
        {"plain.png", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out = {"kept"};
        EXPECT_EQ(Root().GetResourceDependencies(c.path, out), c.known) << c.path;
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.files.begin(), c.files.end());
        EXPECT_EQ(out, expected) << c.path;
    }
}

}  // namespace
}  // namespace roottest
