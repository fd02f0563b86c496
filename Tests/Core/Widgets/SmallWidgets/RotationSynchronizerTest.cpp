// Rotation synchronisers loaded from both stored forms follow the rotation
// of their source widget every update; a rotation set on them at run time is
// put back at once; without a live source their rotation stays their own.
// In an editor hierarchy the update leaves them alone, and the "Synchronize
// Rotation" button or a new "Source" copies the rotation.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/RotationSynchronizer.h"
#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace smallwidgettest {
namespace {

// "Source" (rotated 0.5), "Sync" aiming at it, with a child panel, and
// "Loose" aiming at an object that does not exist (rotated 0.25).
void BuildRotationScene(CHierarchy& h, const HierarchyObjectPtr& scene) {
    std::shared_ptr<CHierarchyObject2D> source = AddWidget(h, "CWidget", "Source", scene, {300, 300});
    std::shared_ptr<CHierarchyObject2D> sync = AddWidget(h, "CRotationSynchronizer", "Sync", scene, {100, 100});
    std::shared_ptr<CHierarchyObject2D> loose = AddWidget(h, "CRotationSynchronizer", "Loose", scene, {0, 0});
    ASSERT_TRUE(source && sync && loose);
    source->SetRotation(0.5f);
    SetField(*sync, "Source", MORL_GUID::ToString(*source->GetGuid()));
    ASSERT_TRUE(AddPanel(h, "Riding", sync, ""));
    SetField(*loose, "Source", MORL_GUID::ToString(NewGuid()));
    loose->SetRotation(0.25f);
    ASSERT_TRUE(AddWidget(h, "CHierarchyObject2D", "Plain2D", scene, {0, 0}));
}

class RotationSynchronizerTest : public SmallWidgetWorld {};

TEST_F(RotationSynchronizerTest, ItFollowsItsSourceEveryUpdate) {
    for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
        SCOPED_TRACE(FormName(form));
        ASSERT_TRUE(Load(BuildRotationScene, form));
        auto source = Find<CWidget>("Source");
        auto sync = Find<CRotationSynchronizer>("Sync");
        auto riding = Find<CHierarchyObject2D>("Riding");
        ASSERT_TRUE(source && sync && riding);
        Update();
        EXPECT_FLOAT_EQ(sync->GetRotation(), 0.5f);
        source->SetRotation(-1.25f);
        EXPECT_FLOAT_EQ(sync->GetRotation(), 0.5f) << "until the next update";
        Update();
        EXPECT_FLOAT_EQ(sync->GetRotation(), -1.25f);
        EXPECT_FLOAT_EQ(riding->GetRotationAbsolute(), -1.25f) << "its subtree turns with it";

        // A rotation set at run time has no lasting effect.
        sync->SetRotation(2.0f);
        EXPECT_FLOAT_EQ(sync->GetRotation(), -1.25f);
        sync->Rotate(0.5f);
        EXPECT_FLOAT_EQ(sync->GetRotation(), -1.25f);
    }
}

TEST_F(RotationSynchronizerTest, WithoutALiveSourceTheRotationStaysItsOwn) {
    ASSERT_TRUE(Load(BuildRotationScene, EStoredForm::kMapFile));
    auto loose = Find<CRotationSynchronizer>("Loose");
    ASSERT_TRUE(loose);
    Update();
    EXPECT_FLOAT_EQ(loose->GetRotation(), 0.25f);
    loose->SetRotation(0.75f);
    Update();
    EXPECT_FLOAT_EQ(loose->GetRotation(), 0.75f);
    // A 2D object that is no widget does not count either.
    auto plain = Find<CHierarchyObject2D>("Plain2D");
    ASSERT_TRUE(plain);
    SetField(*loose, "Source", MORL_GUID::ToString(*plain->GetGuid()));
    plain->SetRotation(1.0f);
    Update();
    EXPECT_FLOAT_EQ(loose->GetRotation(), 0.75f);
}

TEST_F(RotationSynchronizerTest, InTheEditorTheButtonAndTheSourceCopyTheRotation) {
    ASSERT_TRUE(Load(BuildRotationScene, EStoredForm::kBinaryTwin, true));
    auto source = Find<CWidget>("Source");
    auto sync = Find<CRotationSynchronizer>("Sync");
    ASSERT_TRUE(source && sync);
    sync->SetRotation(0.1f);
    Update();
    EXPECT_FLOAT_EQ(sync->GetRotation(), 0.1f) << "the update leaves it alone in the editor";
    const FieldPtr button = sync->GetClassTypeInfo()->FindField("Synchronize Rotation");
    ASSERT_TRUE(button);
    sync->OnPropertyChange(button);
    EXPECT_FLOAT_EQ(sync->GetRotation(), 0.5f);
    source->SetRotation(0.9f);
    SetField(*sync, "Source", MORL_GUID::ToString(*source->GetGuid()));
    EXPECT_FLOAT_EQ(sync->GetRotation(), 0.9f);
    sync->SetRotation(0.2f);
    EXPECT_FLOAT_EQ(sync->GetRotation(), 0.2f) << "an edit of its rotation stays in the editor";
}

}  // namespace
}  // namespace smallwidgettest
