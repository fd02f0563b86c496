// The extended highlight as the editor builds it: a new highlight carries
// the new-object flag, covers the screen with its overlay at full "Max
// alpha" (also after an edit of it) and rebuilds the overlay in each
// PreRender without being invoked.

#include "Core/Source/GameObjects/Highlight/HighLightEx.h"
#include "Core/Source/GameObjects/Highlight/HighLightSpot.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Core/GameObjects/HighlightEx/HxGame.h"

#include <gtest/gtest.h>

namespace hxtest {
namespace {

using zk::CHighLightEx;

TEST(HighlightExEditor, ANewHighlightShowsItsOverlayFullyAndFollowsEdits) {
    HxGame game;
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::CHierarchy> editor = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(editor && editor->IsToolHierarchy());
    zk::HierarchyObjectPtr scene =
        editor->CreateObject(zk::CNonWideScene2D::GetStaticTypeInfo(), "Scene", editor->GetRoot());
    zk::CHierarchyObject* made =
        zk::CHierarchyObject::From(editor->CreateObject(CHighLightEx::GetStaticTypeInfo(), "Highlight", scene));
    auto highlight = made ? zk::rtti_pointer_cast<CHighLightEx>(made->GetSelf()) : nullptr;
    ASSERT_TRUE(highlight);
    EXPECT_EQ(highlight->GetObjectFlags() & CHighLightEx::kNewHighlightObjectFlag,
              CHighLightEx::kNewHighlightObjectFlag);
    auto* overlay = dynamic_cast<zk::CGfxCustom2D*>(highlight->GetOverlay().get());
    ASSERT_TRUE(overlay) << "made at creation";
    EXPECT_EQ(overlay->GetPrimitiveCount(), 2) << "no spots: one rectangle";
    EXPECT_FLOAT_EQ(highlight->GetWidth(), 1024.0f);
    EXPECT_FLOAT_EQ(highlight->GetHeight(), 768.0f);

    highlight->UpdateGfxColor();
    EXPECT_FLOAT_EQ(overlay->GetColor()->a, 200.0f / 255.0f) << "full alpha in the editor, not the fade's 0";
    std::shared_ptr<zk::IProperty> maxAlpha = highlight->FindProperty("Max alpha", "");
    ASSERT_TRUE(maxAlpha && maxAlpha->SetInt32(51));
    EXPECT_FLOAT_EQ(overlay->GetColor()->a, 0.2f) << "an edit of \"Max alpha\" shows at once";

    editor->CreateObject(zk::CHighLightSpot::GetStaticTypeInfo(), "Spot", highlight->GetObjectSelf());
    EXPECT_EQ(overlay->GetPrimitiveCount(), 10) << "the spot at the middle of the screen cuts its hole at once";
    auto spot = highlight->GetSpots().at(0);
    spot->SetRadius(0.0f);
    highlight->PreRender();
    EXPECT_EQ(overlay->GetPrimitiveCount(), 4) << "rebuilt by PreRender without an invoke: its quad and no hole";
    EXPECT_FALSE(highlight->IsHighlightActive());
    editor->Finalize();
}

}  // namespace
}  // namespace hxtest
