// The rope as the editor builds it: built by its first property change,
// rebuilt when its start widget or a simulation field changes, retextured in
// place, marked by a green cross, and without a hint hook; a played rope
// keeps what it was built with.

#include "Tests/Core/GameObjects/Rope/RopeGame.h"

#include "Core/Source/GameObjects/Rope/RopeSimulation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace ropetest {
namespace {

using zk::vec2;

template <class T>
std::shared_ptr<T> MakeIn(zk::CHierarchy& editor, const std::string& name, const zk::HierarchyObjectPtr& parent) {
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(editor.CreateObject(T::GetStaticTypeInfo(), name, parent));
    return made ? zk::rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

bool SetRopeField(zk::CRttiClass& object, const char* field, const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object.FindProperty(field, "");
    return property && property->SetString(text);
}

// The widest distance between a joint's two edges (the strip's width
// where the rope runs straight).
float StripWidth(const zk::CRopeSimulation& rope) {
    float widest = 0.0f;
    for (const zk::SRopeJoint& joint : rope.GetJoints())
        widest = std::max(widest, std::hypot(joint.EdgeB.x - joint.EdgeA.x, joint.EdgeB.y - joint.EdgeA.y));
    return widest;
}

TEST(RopeEditor, PropertyChangesBuildAndRebuildTheRopeAndNoHookIsMade) {
    RopeGame game;  // the engine and its renderer
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CHierarchy> editor = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(editor && editor->IsEditorMode());
    zk::HierarchyObjectPtr scene = editor->CreateObject(zk::CNonWideScene2D::GetStaticTypeInfo(), "Scene",
                                                        editor->GetRoot());
    auto start = MakeIn<zk::CWidget>(*editor, "Start", scene);
    auto rope = MakeIn<zk::CRopeObject>(*editor, "Rope", scene);
    ASSERT_TRUE(start && rope);
    start->SetPosition(vec2{50, 50});
    rope->SetPosition(vec2{200, 100});
    ASSERT_TRUE(rope->GetSimulation()) << "the first change builds the rope, here in the rope itself";
    EXPECT_FALSE(rope->AreDrawablesInStartWidget());
    EXPECT_EQ(rope->GetGfx().size(), 3u);
    ASSERT_TRUE(SetRopeField(*rope, "Start Pos Widget", zk::MORL_GUID::ToString(*start->GetGuid())));
    ASSERT_TRUE(rope->GetSimulation());
    EXPECT_TRUE(rope->AreDrawablesInStartWidget()) << "rebuilt inside the start";
    EXPECT_TRUE(rope->GetGfx().empty());
    EXPECT_EQ(start->GetGfx().size(), 3u);
    auto* strip = dynamic_cast<zk::CGfxCustom2D*>(rope->GetStripDrawable().get());
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->GetPositions().size(), 30u);
    EXPECT_NEAR(StripWidth(*rope->GetSimulation()), 20.0f, 1e-3);

    const zk::CRopeSimulation* before = rope->GetSimulation().get();
    ASSERT_TRUE(SetRopeField(*rope, "Rope Width", "40"));
    ASSERT_NE(rope->GetSimulation().get(), before) << "a new simulation";
    EXPECT_FLOAT_EQ(rope->GetSimulation()->GetWidth(), 40.0f);
    EXPECT_NEAR(StripWidth(*rope->GetSimulation()), 40.0f, 1e-3);
    const zk::vec3 a = strip->GetPositions()[0];
    const zk::vec3 b = strip->GetPositions()[1];
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 40.0f, 0.5f) << "the strip was redrawn at the new width";

    ASSERT_TRUE(SetRopeField(*rope, "Rope Joints Count", "6"));
    EXPECT_EQ(rope->GetSimulation()->GetJointCount(), 6);
    EXPECT_EQ(strip->GetPositions().size(), 12u);
    rope->SetPosition(vec2{260, 140});
    EXPECT_EQ(rope->GetSimulation()->GetJoints().front().Position, (vec2{210, 90})) << "rebuilt at the new place";

    ASSERT_TRUE(SetRopeField(*rope, "Rope Texture", "nozzle.png"));
    EXPECT_EQ(strip->GetTextureName(), "nozzle.png");
    EXPECT_EQ(dynamic_cast<zk::CGfxCustom2D*>(rope->GetGoldGlowDrawable().get())->GetTextureName(), "nozzle.png");

    // A new start: the drawables move over to it.
    auto other = MakeIn<zk::CWidget>(*editor, "OtherStart", scene);
    ASSERT_TRUE(other);
    ASSERT_TRUE(SetRopeField(*rope, "Start Pos Widget", zk::MORL_GUID::ToString(*other->GetGuid())));
    EXPECT_TRUE(start->GetGfx().empty());
    EXPECT_EQ(other->GetGfx().size(), 3u);

    rope->OnLoad();
    EXPECT_FALSE(rope->GetHintHook()) << "the editor's rope gains no hook";
    EXPECT_EQ(rope->FindChild("HintHook"), nullptr);

    // The editor's cross: two green lines through the rope's pivot.
    zk::CGfxRenderer* renderer = zk::CGfxRenderer::GetInstance();
    ASSERT_TRUE(renderer);
    const size_t lines = renderer->GetDebugLines().size();
    rope->PreRender();
    ASSERT_EQ(renderer->GetDebugLines().size(), lines + 2);
    const auto& cross = renderer->GetDebugLines()[lines];
    EXPECT_EQ(cross.lineColor, (zk::color{0, 1, 0, 1}));
    const vec2 at = rope->GetPositionAbsolute();
    EXPECT_NEAR(cross.from.x, at.x - 5.0f * (rope->LocalToGlobal({1, 0}, true).x - at.x), 1e-3);
    editor->Finalize();
}

TEST(RopeEditor, APlayedRopeKeepsItsBuildWhenAFieldChanges) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    auto rope = game.Rope();
    const zk::CRopeSimulation* built = rope->GetSimulation().get();
    ASSERT_TRUE(SetRopeField(*rope, "Rope Width", "60"));
    EXPECT_EQ(rope->GetSimulation().get(), built);
    EXPECT_FLOAT_EQ(rope->GetSimulation()->GetWidth(), 20.0f);
    rope->PreRender();
    EXPECT_TRUE(zk::CGfxRenderer::GetInstance()->GetDebugLines().empty()) << "no cross in play";
}

}  // namespace
}  // namespace ropetest
