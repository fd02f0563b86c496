// The arrow's edits leave the widget's "FitWidescreen" as stored: an edited
// arrow loads on a device that fits wide screens with its own scale, and an
// arrow that was fitted on purpose stays fitted after a change.

#include "Tests/Core/GameObjects/Tutorials/TutorialArrowWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/PortingManager.h"

#include <gtest/gtest.h>

namespace tutorialarrowtest {
namespace {

// The device of the root for the scope; none again after it.
class Rv4ScopedDevice {
public:
    explicit Rv4ScopedDevice(const char* name) {
        CMorl& root = *CMorl::Instance();
        root.SetDeviceTypeInfo(root.GetPortingManager()->GetDeviceTypeInfoByName(name));
    }
    ~Rv4ScopedDevice() { CMorl::Instance()->SetDeviceTypeInfo(nullptr); }
};

TEST_F(TaWorld, Rv4EditedArrowKeepsItsScaleOnAWideScreenDevice) {
    // "Original saved" cleared: the loaded arrow takes its scale as it
    // stands after the widget's load, so a rescale there would stay.
    std::shared_ptr<CHierarchy> built = NewMap("Wide");
    auto arrow = MakeArrow(*built, {100, 200}, {400, 200},
                           {{"Original saved", "0"}, {"Transformation.Scale", "2:1.5"}, {"Offsets.Anchor", "5"}});
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->IsFitWidescreen());
    {
        Rv4ScopedDevice device("iphone4");
        map = WriteAndLoad(built, "wide.morlmap");
    }
    auto loaded = Find<CTutorialArrow>(map, "Arrow");
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->IsFitWidescreen());
    EXPECT_TRUE(loaded->IsOriginalSaved());
    EXPECT_NEAR(loaded->GetOriginalScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(loaded->GetOriginalScale().y, 1.5f, 1e-5f);
    EXPECT_NEAR(loaded->GetScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(loaded->GetScale().y, 1.5f, 1e-5f);
}

TEST_F(TaWorld, Rv4FittedArrowStaysFittedAfterAChange) {
    std::shared_ptr<CHierarchy> built = NewMap("Fitted");
    auto arrow = MakeArrow(*built, {100, 200}, {400, 200}, {{"FitWidescreen", "1"}});
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(arrow->IsFitWidescreen());
    TaSetField(*arrow, "Offsets.Target", "3");
    TaSetField(*arrow, "Waver Affected Fields.X", "1");
    EXPECT_TRUE(arrow->IsFitWidescreen());
    TaSetField(*arrow, "FitWidescreen", "0");
    TaSetField(*arrow, "Offsets.Target", "4");
    EXPECT_FALSE(arrow->IsFitWidescreen());
}

}  // namespace
}  // namespace tutorialarrowtest
