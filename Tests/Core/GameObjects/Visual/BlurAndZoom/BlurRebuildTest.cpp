// The blur generator's rebuild on maps written by the engine's writer and
// loaded back from either stored form, over the null renderer, with and
// without a loaded project: the render scale handed to the render
// controller (from the texture size over the project's screen, or the
// field), the scenes handed over in order (current first, additional ones
// that still live, top last) with their channel mask, a rebuild that finds
// no scene leaving everything as it was, and the sequence's name, order and
// switches after two rebuilds, with the result panel's texture and the
// stored render element.

#include "Core/Source/GameObjects/Visual/BlurGenerator.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace blurrebuildtest {
namespace {

using namespace zk;
using namespace zk::RenderController;
using ZarnelTest::EStoredForm;

constexpr int kNoProject = -1;

// A game folder, optionally with a project of the native resolution, and
// the map being written: the scenes "Scene", "Left", "Right", "Gone" and a
// last scene "TopScene2D", the panel "Backdrop" and the generator "Blur"
// rendering into "DialogBackdrop".
class BlurRebuildWorld {
public:
    explicit BlurRebuildWorld(int nativeResolution) : m_Project(std::map<std::string, std::string>{{"USE_SAVE", "0"}}) {
        if (nativeResolution != kNoProject) {
            projecttest::ProjectBuilder project;
            EXPECT_TRUE(Set(project.project, "Native Resolution", std::to_string(nativeResolution)));
            project.SaveProject(m_Project.Game());
        }
        m_Project.Start();
        if (nativeResolution != kNoProject) {
            m_LoadedProject = m_Project.LoadProject();
            EXPECT_TRUE(m_LoadedProject) << "the project file did not load";
        }
        for (const char* name : {"Scene", "Left", "Right", "Gone", "TopScene2D"})
            m_Written[name] = m_Builder.Add<CNonWideScene2D>(name);
        m_Builder.Add<CPanel>("Backdrop");
        m_Generator = m_Builder.Add<CBlurGenerator>("Blur");
        EXPECT_TRUE(m_Generator && Set(m_Generator, "Render Texture Name", "DialogBackdrop"));
    }
    ~BlurRebuildWorld() {
        if (m_Loaded) m_Loaded->Finalize();
        m_Loaded.reset();
        if (m_LoadedProject) m_LoadedProject->Close(true);
        m_LoadedProject.reset();
    }
    BlurRebuildWorld(const BlurRebuildWorld&) = delete;
    BlurRebuildWorld& operator=(const BlurRebuildWorld&) = delete;

    static bool Set(const std::shared_ptr<CRttiClass>& object, const std::string& field, const std::string& text) {
        std::shared_ptr<IProperty> property = object ? object->FindProperty(field, "") : nullptr;
        return property && property->SetString(text);
    }
    // The generator being written: a field, and the "Additional Scenes"
    // entries naming written scenes.
    bool SetField(const std::string& field, const std::string& text) { return Set(m_Generator, field, text); }
    void AddAdditionalScene(const std::string& name) {
        m_Generator->GetAdditionalScenes().push_back(reference_ptr<CBaseScene2D>(m_Written.at(name)));
    }

    // Saves the map and its twin, and loads the form back.
    std::shared_ptr<CHierarchy> Load(EStoredForm form) {
        m_Builder.Save(m_Project.Game(), "blur.morlmap", true);
        const std::string path = m_Project.Game() + "/blur.morlmap";
        m_Loaded = CMorl::Morl()->CreateHierarchy(false, false);
        const bool loaded = form == EStoredForm::kMapFile
                                ? m_Loaded->Load(path, true)
                                : m_Loaded->LoadFromStream(CHierarchy::GetBinaryFileName(path), true);
        EXPECT_TRUE(loaded) << ZarnelTest::FormName(form);
        return loaded ? m_Loaded : nullptr;
    }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return projecttest::FindAs<T>(m_Loaded, name);
    }

private:
    projecttest::ProjectWorld m_Project;
    std::shared_ptr<CProject> m_LoadedProject;
    projecttest::FileBuilder m_Builder;
    std::map<std::string, std::shared_ptr<CNonWideScene2D>> m_Written;
    std::shared_ptr<CBlurGenerator> m_Generator;
    std::shared_ptr<CHierarchy> m_Loaded;
};

// The loaded map's generator, its render controller and what it built.
struct SBlurMap {
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CBlurGenerator> generator;
    std::shared_ptr<CRenderController> controller;
    std::shared_ptr<CPanel> backdrop;

    bool Open(BlurRebuildWorld& world, EStoredForm form) {
        map = world.Load(form);
        generator = map ? world.Find<CBlurGenerator>("Blur") : nullptr;
        backdrop = map ? world.Find<CPanel>("Backdrop") : nullptr;
        controller = map ? map->GetRenderController() : nullptr;
        if (!generator || !backdrop || !controller) return false;
        generator->SetResultPanel(backdrop);
        generator->EnterLocation();
        return true;
    }
    std::vector<std::string> SequenceNames() const {
        std::vector<std::string> names;
        for (const auto& sequence : controller->GetSequences()) names.push_back(sequence->GetName());
        return names;
    }
    // The scene group of the only sequence: what CreateBlurSequence got.
    std::shared_ptr<CRenderGroup> Group() const {
        if (controller->GetSequences().size() != 1) return nullptr;
        const auto& elements = controller->GetSequences()[0]->GetElements();
        return elements.empty() ? nullptr : std::dynamic_pointer_cast<CRenderGroup>(elements[0]);
    }
    // The names of the scenes handed over, in order.
    std::vector<std::string> Sources(BlurRebuildWorld& world, uint16_t channels) const {
        std::vector<std::string> names;
        std::shared_ptr<CRenderGroup> group = Group();
        if (!group) return names;
        for (const SRenderRange& range : group->GetEntries()) {
            EXPECT_EQ(range.Channels, channels);
            std::string found = "?";
            for (const char* name : {"Scene", "Left", "Right", "Gone", "TopScene2D"})
                if (auto scene = world.Find<CBaseScene2D>(name); scene && scene->GetGfxScene() == range.Scene)
                    found = name;
            names.push_back(found);
        }
        return names;
    }
};

const EStoredForm kBlurForms[] = {EStoredForm::kMapFile, EStoredForm::kBinaryTwin};

struct SScaleCase {
    const char* what;
    int nativeResolution;
    std::vector<std::pair<std::string, std::string>> fields;
    int width, height;
    float scaleX, scaleY;
};

TEST(BlurRebuild, TheRenderScaleHandedOverIsTheTextureOverTheProjectsScreenOrTheField) {
    const SScaleCase cases[] = {
        {"512 x 384 on a 1024 x 768 project, whatever the field holds",
         0,
         {{"Render Texture Width", "512"}, {"Render Texture Height", "384"}, {"Render Scale", "3:7"}},
         512,
         384,
         0.5f,
         0.5f},
        {"512 x 384 without a project (1024 x 768)",
         kNoProject,
         {{"Render Texture Width", "512"}, {"Render Texture Height", "384"}},
         512,
         384,
         0.5f,
         0.5f},
        {"512 x 384 on a 1280 x 768 project",
         1,
         {{"Render Texture Width", "512"}, {"Render Texture Height", "384"}},
         512,
         384,
         0.4f,
         0.5f},
        {"the defaults on a 1024 x 768 project", 0, {}, 256, 256, 0.25f, 1.0f / 3.0f},
        {"the field when the first scene does not decide",
         0,
         {{"Render Scale From First Scene", "false"}, {"Render Scale", "0.5:0.75"}},
         256,
         256,
         0.5f,
         0.75f},
    };
    for (const SScaleCase& row : cases)
        for (EStoredForm form : kBlurForms) {
            SCOPED_TRACE(::testing::Message() << row.what << ", " << ZarnelTest::FormName(form));
            BlurRebuildWorld world(row.nativeResolution);
            for (const auto& [field, text] : row.fields) ASSERT_TRUE(world.SetField(field, text)) << field;
            SBlurMap blur;
            ASSERT_TRUE(blur.Open(world, form));
            blur.generator->GenerateBlur();
            std::shared_ptr<CRenderGroup> group = blur.Group();
            ASSERT_TRUE(group);
            ASSERT_TRUE(group->GetTarget());
            EXPECT_EQ(group->GetTarget()->GetWidth(), unsigned(row.width));
            EXPECT_EQ(group->GetTarget()->GetHeight(), unsigned(row.height));
            auto target = std::dynamic_pointer_cast<CGfxRenderTarget>(group->GetTarget());
            ASSERT_TRUE(target);
            const matrix4* view = target->GetViewMatrix();
            ASSERT_TRUE(view);
            const matrix4 expected = Matrix4::MakeScale(row.scaleX, row.scaleY, 1.0f);
            for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(view->m[i], expected.m[i]) << "element " << i;
            const vec2 scale = blur.generator->ComputeRenderScale();
            EXPECT_FLOAT_EQ(scale.x, row.scaleX);
            EXPECT_FLOAT_EQ(scale.y, row.scaleY);
        }
}

TEST(BlurRebuild, AVanishedAdditionalSceneIsSkippedBetweenTheCurrentAndTheTopScene) {
    for (EStoredForm form : kBlurForms) {
        SCOPED_TRACE(ZarnelTest::FormName(form));
        BlurRebuildWorld world(0);
        ASSERT_TRUE(world.SetField("Allowed Render Channels", "5"));
        for (const char* name : {"Right", "Gone", "Left"}) world.AddAdditionalScene(name);
        SBlurMap blur;
        ASSERT_TRUE(blur.Open(world, form));
        ASSERT_EQ(blur.generator->GetAdditionalScenes().size(), 3u) << "the links came back from the file";
        blur.generator->GenerateBlur();
        EXPECT_EQ(blur.Sources(world, 5), (std::vector<std::string>{"Scene", "Right", "Gone", "Left", "TopScene2D"}));

        blur.map->DestroyObject(world.Find<CBaseScene2D>("Gone")->GetObjectSelf());
        ASSERT_FALSE(world.Find<CBaseScene2D>("Gone"));
        blur.generator->GenerateBlur();
        EXPECT_EQ(blur.SequenceNames(), std::vector<std::string>{"Blur Generator Sequence"});
        EXPECT_EQ(blur.Sources(world, 5), (std::vector<std::string>{"Scene", "Right", "Left", "TopScene2D"}));
    }
}

TEST(BlurRebuild, WithNothingResolvableARebuildRemovesAndBuildsNothing) {
    for (EStoredForm form : kBlurForms) {
        SCOPED_TRACE(ZarnelTest::FormName(form));
        BlurRebuildWorld world(0);
        ASSERT_TRUE(world.SetField("Render Cur Scene", "false"));
        ASSERT_TRUE(world.SetField("Render Top Scene", "false"));
        world.AddAdditionalScene("Gone");
        SBlurMap blur;
        ASSERT_TRUE(blur.Open(world, form));
        ASSERT_FALSE(blur.generator->GetCurrentScene());
        ASSERT_FALSE(blur.generator->GetTopScene());

        // While the one additional scene lives, it alone is captured.
        blur.generator->GenerateBlur();
        ASSERT_EQ(blur.Sources(world, 0xFF), std::vector<std::string>{"Gone"});
        const auto built = blur.controller->GetSequences()[0];
        const auto element = blur.generator->GetRenderElement();
        ASSERT_TRUE(element);
        blur.backdrop->SetTextureName("other.png");

        blur.map->DestroyObject(world.Find<CBaseScene2D>("Gone")->GetObjectSelf());
        blur.generator->GenerateBlur();
        ASSERT_EQ(blur.controller->GetSequences().size(), 1u);
        EXPECT_EQ(blur.controller->GetSequences()[0], built) << "the sequence built before stays";
        EXPECT_EQ(blur.backdrop->GetTextureName(), "other.png") << "the panel is untouched";
        EXPECT_EQ(blur.generator->GetRenderElement(), element) << "and so is the stored element";

        // Once the sequence is gone, a rebuild that finds nothing builds
        // nothing either.
        blur.generator->RemoveBlurSequence();
        blur.generator->GenerateBlur();
        EXPECT_TRUE(blur.controller->GetSequences().empty());
    }
}

struct SSwitchCase {
    const char* renderOneFrame;
    const char* prePass;
    bool once, before;
};

TEST(BlurRebuild, TwoRebuildsLeaveOneSequenceAtOrder300WithTheSwitchesThePanelAndTheElement) {
    const SSwitchCase cases[] = {
        {"true", "true", true, true}, {"false", "true", false, true}, {"true", "false", true, false}};
    for (const SSwitchCase& row : cases)
        for (EStoredForm form : kBlurForms) {
            SCOPED_TRACE(::testing::Message() << "Render One Frame " << row.renderOneFrame << ", Pre Pass "
                                              << row.prePass << ", " << ZarnelTest::FormName(form));
            BlurRebuildWorld world(0);
            ASSERT_TRUE(world.SetField("Render One Frame", row.renderOneFrame));
            ASSERT_TRUE(world.SetField("Pre Pass", row.prePass));
            SBlurMap blur;
            ASSERT_TRUE(blur.Open(world, form));
            // Another user's sequence of the controller stays through both.
            blur.controller->CreateSequence()->SetName("Zoom Sequence");
            blur.generator->GenerateBlur();
            const auto first = blur.generator->GetRenderElement();
            blur.generator->GenerateBlur();
            EXPECT_EQ(blur.SequenceNames(), (std::vector<std::string>{"Zoom Sequence", "Blur Generator Sequence"}));
            const auto& sequence = blur.controller->GetSequences().back();
            EXPECT_EQ(sequence->GetRenderOrder(), 300);
            EXPECT_EQ(sequence->IsRenderOnce(), row.once);
            EXPECT_EQ(sequence->IsBeforeScene(), row.before);
            EXPECT_EQ(blur.backdrop->GetTextureName(), "DialogBackdrop");
            ASSERT_TRUE(blur.generator->GetRenderElement());
            EXPECT_EQ(blur.generator->GetRenderElement(), blur.controller->FindRenderTarget("DialogBackdrop"));
            EXPECT_EQ(*blur.generator->GetRenderElement()->GetName(), "DialogBackdrop");
            EXPECT_EQ(blur.generator->GetRenderElement(), first) << "the texture of that name is taken again";
            EXPECT_EQ(sequence->GetElements().back()->GetTarget(), blur.generator->GetRenderElement())
                << "the last pass writes the stored element";
        }
}

}  // namespace
}  // namespace blurrebuildtest
