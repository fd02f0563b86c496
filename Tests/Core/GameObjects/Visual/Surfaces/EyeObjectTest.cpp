// The eye object on a map written and loaded back: its pupil panel follows
// the pointer of the real input stack (events from a platform source,
// processed at the frame step) within "Move Radius" through hierarchy
// updates.

#include "Core/Source/GameObjects/Visual/EyeObject.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Tests/Core/GameObjects/Visual/Surfaces/SurfaceWorld.h"
#include "Tests/Support/Core/PointerInputSource.h"

#include <gtest/gtest.h>

#include <string>

namespace surfacetest {
namespace {

class EyeObjectTest : public SurfaceWorld {
protected:
    EyeObjectTest() {
        input = CNewInput::Create();
        SetInput(input);
        input->SetLowLevelInputSource(source);
    }
    ~EyeObjectTest() override {
        SetInput(nullptr);
        input.reset();
    }

    // An eye at (100, 100) with the radius, its pupil linked unless asked
    // otherwise; written, loaded and entered.
    void LoadEye(const std::string& radius, bool linked = true) {
        std::shared_ptr<CHierarchy> built = NewMap("Portrait");
        HierarchyObjectPtr eye = Add(*built, "CEyeObject", "Eye", {100, 100}, 40, 40, {{"Move Radius", radius}});
        HierarchyObjectPtr pupil = Add(*built, "CPanel", "Pupil", {7, 9}, 10, 10);
        if (linked) SWLink(*CHierarchyObject::From(eye), "Eye Panel", pupil);
        map = WriteAndLoad(built, "portrait.morlmap");
    }
    // The pointer moves there, the input takes it at its frame step, and the
    // hierarchy updates; answers where the pupil stands.
    zk::vec2 PointAt(const zk::vec2& at) {
        input->GetLowLevelInput()->MouseMove(at, 0);
        input->ProcessQueuedEvents(map);
        map->Update(0.016f);
        return Find<CHierarchyObject2D>(map, "Pupil")->GetPositionAbsolute();
    }

    std::shared_ptr<ZarnelTest::PointerInputSource> source = std::make_shared<ZarnelTest::PointerInputSource>();
    std::shared_ptr<CNewInput> input;
    std::shared_ptr<CHierarchy> map;
};

struct EyeCase {
    const char* name;
    const char* radius;
    zk::vec2 pointer;
    zk::vec2 pupil;
};

TEST_F(EyeObjectTest, ThePupilFollowsThePointerWithinItsRadius) {
    const EyeCase cases[] = {
        {"inside: under the pointer", "50", {120, 110}, {120, 110}},
        {"on the circle: under the pointer", "50", {150, 100}, {150, 100}},
        {"outside to the right", "50", {400, 100}, {150, 100}},
        {"outside on a diagonal", "50", {400, 500}, {130, 140}},
        {"outside up and left", "25", {100, -200}, {100, 75}},
        {"radius 0 keeps it on the eye", "0", {300, 300}, {100, 100}},
    };
    for (const EyeCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadEye(c.radius);
        const zk::vec2 pupil = PointAt(c.pointer);
        EXPECT_NEAR(pupil.x, c.pupil.x, 1e-4);
        EXPECT_NEAR(pupil.y, c.pupil.y, 1e-4);
    }
}

TEST_F(EyeObjectTest, WithoutAPupilOrInputNothingMoves) {
    LoadEye("50", false);
    EXPECT_EQ(PointAt({120, 110}), (zk::vec2{7, 9}));
    LoadEye("50");
    SetInput(nullptr);
    map->Update(0.016f);
    EXPECT_EQ(Find<CHierarchyObject2D>(map, "Pupil")->GetPositionAbsolute(), (zk::vec2{7, 9}));
}

TEST(EyeObjectRule, FollowPointerKeepsTheDirection) {
    EXPECT_EQ(CEyeObject::FollowPointer({0, 0}, {0, 0}, 0), (zk::vec2{0, 0}));
    EXPECT_EQ(CEyeObject::FollowPointer({10, 10}, {13, 14}, 5), (zk::vec2{13, 14}));
    EXPECT_EQ(CEyeObject::FollowPointer({10, 10}, {16, 18}, 5), (zk::vec2{13, 14}));
}

}  // namespace
}  // namespace surfacetest
