// The arrow's mesh shows the arrow's colour as its parents tint it, in the
// rebuild and while the fader pulses the alpha.

#include "Tests/Core/GameObjects/Tutorials/TutorialArrowWorld.h"

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tutorialarrowtest {
namespace {

TEST_F(TaWorld, Rv4FadedArrowMeshKeepsItsParentsTint) {
    std::shared_ptr<CHierarchy> built = NewMap("Tinted");
    HierarchyObjectPtr holder = Place(*built, "CWidget", "Holder", {0, 0}, 1024, 768);
    HierarchyObjectPtr from = Place(*built, "CWidget", "Anchor", {100, 200});
    HierarchyObjectPtr to = Place(*built, "CWidget", "Target", {400, 200});
    // A holder that hands its colour down to its children.
    TaSetField(*CHierarchyObject::From(holder), "Color", "1:0.5:1:0.5");
    TaSetField(*CHierarchyObject::From(holder), "Force Color", "1");
    auto arrow = rtti_pointer_cast<CTutorialArrow>(
        CHierarchyObject::From(built->CreateObject("CTutorialArrow", "Arrow", holder))->GetSelf());
    ASSERT_TRUE(arrow);
    TaLink(*arrow, "Widgets.Anchor", from);
    TaLink(*arrow, "Widgets.Target", to);
    for (const auto& [field, text] : TaFields{{"Texture", kTaTexture},
                                              {"Texture stretch.End UV", "0.7"},
                                              {"Texture stretch.Start UV", "0.3"},
                                              {"Fader Settings.Active", "1"},
                                              {"Fader Settings.Min Fade", "0.2"},
                                              {"Fader Settings.Frequency", "1.5"}})
        TaSetField(*arrow, field, text);
    map = WriteAndLoad(built, "tinted.morlmap");
    auto loaded = Find<CTutorialArrow>(map, "Arrow");
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->GetDrawable());
    EXPECT_FLOAT_EQ(loaded->GetDrawable()->GetColor()->g, 0.5f) << "the rebuild hands on the tinted colour";
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        map->Update(1.0f / 60.0f);
        const float own = loaded->GetColor().a;
        lowest = std::min(lowest, own);
        highest = std::max(highest, own);
        const color tint = *loaded->GetDrawable()->GetColor();
        ASSERT_FLOAT_EQ(tint.a, own * 0.5f) << "frame " << frame;
        ASSERT_FLOAT_EQ(tint.g, 0.5f) << "frame " << frame;
    }
    EXPECT_GT(highest - lowest, 0.3f) << "the fader pulses";
}

}  // namespace
}  // namespace tutorialarrowtest
