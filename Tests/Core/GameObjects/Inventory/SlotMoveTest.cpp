// The object flight action and the movable panel's moves on scenes written
// by the engine's writer and loaded back: constant speed after the delay,
// the arrival and its event, a followed destination object, stop, finish,
// fast-forward and the registered methods, moves that cannot get anywhere,
// moves that add up, and a move saved under way that goes on after loading.

#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/TempFolder.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Visual/MovablePanel.h"
#include "Core/Source/GameObjects/Visual/ObjectFlightAction.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using MoveHeard = std::vector<std::string>;
using ZarnelTest::EStoredForm;

template <class T>
std::shared_ptr<T> MoveMake(zk::CHierarchy& hierarchy, const zk::HierarchyObjectPtr& parent, const std::string& name) {
    zk::CHierarchyObject* made =
        zk::CHierarchyObject::From(hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent));
    return made ? zk::rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// The scene: the panel "Box" at (0, 0) with the action "Mover" aimed at
// it, the panel "Marker" at (300, 0) and the movable panel "Slider" at
// (500, 0). The builder changes what a test needs before the save.
using MoveSetUp = std::function<void(zk::CObjectFlightAction& mover, zk::CPanel& box, zk::CMovablePanel& slider)>;

class MoveScene {
public:
    MoveScene(const MoveSetUp& setUp = nullptr, EStoredForm form = EStoredForm::kMapFile) {
        const bool twin = form == EStoredForm::kBinaryTwin;
        auto build = [&](zk::CHierarchy& hierarchy, const zk::HierarchyObjectPtr& scene) {
            auto box = MoveMake<zk::CPanel>(hierarchy, scene, "Box");
            auto marker = MoveMake<zk::CPanel>(hierarchy, scene, "Marker");
            auto slider = MoveMake<zk::CMovablePanel>(hierarchy, scene, "Slider");
            auto mover = MoveMake<zk::CObjectFlightAction>(hierarchy, scene, "Mover");
            ASSERT_TRUE(box && marker && slider && mover);
            marker->SetPosition(zk::vec2{300.0f, 0.0f});
            slider->SetPosition(zk::vec2{500.0f, 0.0f});
            mover->m_TargetObject = box;
            mover->m_DestinationPos = zk::vec2{250.0f, 0.0f};
            if (setUp) setUp(*mover, *box, *slider);
        };
        written = ZarnelTest::SaveBuiltScene(folder.Root(), "moves", build, twin);
        map = ZarnelTest::MakeHierarchy("moves");
        loaded = written && ZarnelTest::LoadBuiltScene(*map, folder.Root(), "moves", form);
        mover = Find<zk::CObjectFlightAction>("Mover");
        box = Find<zk::CPanel>("Box");
        marker = Find<zk::CPanel>("Marker");
        slider = Find<zk::CMovablePanel>("Slider");
        if (mover) heard.Listen(mover, {"OnFinished"});
    }
    ~MoveScene() {
        if (map && map->IsInitialized()) map->Finalize();
    }
    bool Ready() const { return loaded && mover && box && marker && slider; }
    void Step(float seconds) { map->UpdateHierarchy(map->GetRoot(), seconds); }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        zk::CHierarchyObject* object = zk::CHierarchyObject::From(ZarnelTest::FindDescendant(map->GetRoot(), name));
        return object ? zk::rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
    }

    ZarnelTest::TempFolder folder{"slot-moves"};
    bool written = false;
    bool loaded = false;
    std::shared_ptr<zk::CHierarchy> map;
    std::shared_ptr<zk::CObjectFlightAction> mover;
    std::shared_ptr<zk::CPanel> box, marker;
    std::shared_ptr<zk::CMovablePanel> slider;
    TriggerLog heard;
};

bool MoveNear(const zk::vec2& a, const zk::vec2& b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

TEST(ObjectFlightAction, MovesAtItsSpeedAndArrivesInTheThirdSecond) {
    MoveScene scene;
    ASSERT_TRUE(scene.Ready());
    float remaining = 0.0f;
    EXPECT_FALSE(scene.mover->IsBusy(remaining));
    scene.mover->Start();
    EXPECT_TRUE(scene.mover->IsBusy(remaining));
    const float expected[] = {100.0f, 200.0f};
    for (float x : expected) {
        scene.Step(1.0f);
        EXPECT_TRUE(MoveNear(scene.box->GetPosition(), zk::vec2{x, 0.0f})) << x;
        EXPECT_TRUE(scene.mover->IsFlying());
    }
    EXPECT_TRUE(scene.heard.Heard().empty());
    scene.Step(1.0f);
    EXPECT_EQ(scene.box->GetPosition(), (zk::vec2{250.0f, 0.0f})) << "placed exactly on the destination";
    EXPECT_FALSE(scene.mover->IsFlying());
    EXPECT_EQ(scene.heard.Heard(), (MoveHeard{"Mover.OnFinished"}));
    scene.Step(1.0f);
    EXPECT_EQ(scene.heard.Heard().size(), 1u);
}

TEST(ObjectFlightAction, AStepEqualToTheDistanceLandsAndFinishesInTheNextFrame) {
    MoveScene scene([](zk::CObjectFlightAction& mover, zk::CPanel&, zk::CMovablePanel&) {
        mover.m_DestinationPos = zk::vec2{100.0f, 0.0f};
    });
    ASSERT_TRUE(scene.Ready());
    scene.mover->Start();
    scene.Step(1.0f);
    EXPECT_EQ(scene.box->GetPosition(), (zk::vec2{100.0f, 0.0f}));
    EXPECT_TRUE(scene.mover->IsFlying());
    EXPECT_TRUE(scene.heard.Heard().empty());
    scene.Step(0.1f);
    EXPECT_EQ(scene.heard.Heard(), (MoveHeard{"Mover.OnFinished"}));
}

TEST(ObjectFlightAction, NothingMovesDuringTheDelay) {
    MoveScene scene([](zk::CObjectFlightAction& mover, zk::CPanel&, zk::CMovablePanel&) {
        mover.m_Delay = 1.0f;
        mover.m_DestinationPos = zk::vec2{40.0f, 0.0f};
    });
    ASSERT_TRUE(scene.Ready());
    scene.mover->Start();
    scene.Step(0.5f);
    scene.Step(0.4f);
    EXPECT_EQ(scene.box->GetPosition(), (zk::vec2{0.0f, 0.0f}));
    scene.Step(0.3f);
    EXPECT_TRUE(MoveNear(scene.box->GetPosition(), zk::vec2{30.0f, 0.0f}));
    // 10 from the goal, a step of 20 ends the move exactly there.
    EXPECT_TRUE(scene.heard.Heard().empty());
    scene.Step(0.2f);
    EXPECT_EQ(scene.box->GetPosition(), (zk::vec2{40.0f, 0.0f}));
    EXPECT_EQ(scene.heard.Heard(), (MoveHeard{"Mover.OnFinished"}));
}

TEST(ObjectFlightAction, FollowsAMovingDestinationObjectPlusItsShift) {
    MoveScene scene([](zk::CObjectFlightAction& mover, zk::CPanel&, zk::CMovablePanel&) {
        mover.m_DestinationShift = zk::vec2{0.0f, 20.0f};
    });
    ASSERT_TRUE(scene.Ready());
    scene.mover->SetDestinationObject(scene.marker);
    scene.mover->Start();
    scene.Step(0.5f);
    // Towards (300, 20): 50 along that line.
    const float first = 50.0f / std::sqrt(300.0f * 300.0f + 20.0f * 20.0f);
    EXPECT_TRUE(MoveNear(scene.box->GetPosition(), zk::vec2{300.0f * first, 20.0f * first}));
    scene.marker->SetPosition(zk::vec2{0.0f, 500.0f});
    const zk::vec2 from = scene.box->GetPosition();
    scene.Step(1.0f);
    const zk::vec2 goal{0.0f, 520.0f};
    const zk::vec2 delta{goal.x - from.x, goal.y - from.y};
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    EXPECT_TRUE(MoveNear(scene.box->GetPosition(),
                         zk::vec2{from.x + delta.x * 100.0f / length, from.y + delta.y * 100.0f / length}));
    scene.mover->Finish();
    EXPECT_EQ(scene.box->GetPosition(), goal);
    EXPECT_EQ(scene.mover->GetDestinationPos(), (zk::vec2{0.0f, 500.0f}));
}

TEST(ObjectFlightAction, StopHaltsFinishAndFastForwardJumpAndIdleFiresNothing) {
    MoveScene scene;
    ASSERT_TRUE(scene.Ready());
    scene.mover->Finish();
    EXPECT_TRUE(scene.heard.Heard().empty()) << "an idle action finishes nothing";
    EXPECT_EQ(scene.box->GetPosition(), (zk::vec2{0.0f, 0.0f}));

    scene.mover->Start();
    scene.Step(1.0f);
    scene.mover->Stop();
    scene.Step(1.0f);
    EXPECT_TRUE(MoveNear(scene.box->GetPosition(), zk::vec2{100.0f, 0.0f})) << "stopped where it was";
    EXPECT_TRUE(scene.heard.Heard().empty());

    scene.mover->Start(false);
    EXPECT_FALSE(scene.mover->IsFlying()) << "Start(false) does nothing";
    scene.mover->Start();
    scene.mover->FastForward();
    EXPECT_EQ(scene.box->GetPosition(), (zk::vec2{250.0f, 0.0f}));
    EXPECT_EQ(scene.heard.Heard(), (MoveHeard{"Mover.OnFinished"}));
}

TEST(ObjectFlightAction, TheRegisteredMethodsStopFinishAndRemoveIt) {
    MoveScene scene;
    ASSERT_TRUE(scene.Ready());
    for (const char* name : {"Stop", "KillSelf", "Finish"}) {
        std::shared_ptr<zk::CFunctionDef> function = scene.mover->FindFunction(name);
        ASSERT_TRUE(function) << name;
        EXPECT_EQ(function->GetArgumentCount(), 0u) << name;
    }
    scene.mover->Start();
    scene.mover->FindFunction("Finish")->Invoke(0, nullptr, scene.mover.get());
    EXPECT_EQ(scene.box->GetPosition(), (zk::vec2{250.0f, 0.0f}));
    EXPECT_EQ(scene.heard.Heard(), (MoveHeard{"Mover.OnFinished"}));
    scene.mover->FindFunction("KillSelf")->Invoke(0, nullptr, scene.mover.get());
    scene.Step(0.1f);
    EXPECT_FALSE(scene.Find<zk::CObjectFlightAction>("Mover")) << "removed from its hierarchy";
}

TEST(ObjectFlightAction, MovesThatCannotGetAnywhereEndAtOnce) {
    struct StillCase {
        const char* name;
        float speed;
        zk::vec2 destination;
    };
    const StillCase cases[] = {
        {"speed 0", 0.0f, {250.0f, 0.0f}},
        {"negative speed", -5.0f, {250.0f, 0.0f}},
        {"NaN speed", std::nanf(""), {250.0f, 0.0f}},
        {"zero length", 100.0f, {0.0f, 0.0f}},
    };
    for (const StillCase& c : cases) {
        SCOPED_TRACE(c.name);
        MoveScene scene([&](zk::CObjectFlightAction& mover, zk::CPanel&, zk::CMovablePanel&) {
            mover.m_FlightSpeed = c.speed;
            mover.m_DestinationPos = c.destination;
        });
        ASSERT_TRUE(scene.Ready());
        scene.mover->Start();
        scene.Step(0.1f);
        EXPECT_FALSE(scene.mover->IsFlying());
        EXPECT_EQ(scene.box->GetPosition(), c.destination);
        EXPECT_EQ(scene.heard.Heard(), (MoveHeard{"Mover.OnFinished"}));
    }
}

TEST(ObjectFlightAction, ATargetThatDisappearsEndsTheMoveWithItsEvent) {
    MoveScene scene;
    ASSERT_TRUE(scene.Ready());
    scene.mover->Start();
    scene.Step(1.0f);
    scene.map->DestroyObject(scene.box->GetObjectSelf());
    scene.box.reset();
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_FALSE(scene.mover->IsFlying());
    EXPECT_EQ(scene.heard.Heard(), (MoveHeard{"Mover.OnFinished"}));
}

TEST(MovablePanel, MovesAskedForWhileOneRunsAddUpAndTheActionGoesAtTheEnd) {
    MoveScene scene;
    ASSERT_TRUE(scene.Ready());
    EXPECT_FALSE(scene.slider->IsMoving());
    EXPECT_EQ(scene.slider->GetTargetPosition(), (zk::vec2{500.0f, 0.0f}));
    std::shared_ptr<zk::CObjectFlightAction> first = scene.slider->MoveTo(zk::vec2{-100.0f, 0.0f}, 100.0f, true);
    std::shared_ptr<zk::CObjectFlightAction> second = scene.slider->MoveTo(zk::vec2{-100.0f, 0.0f}, 100.0f, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second) << "one action runs the panel's move";
    EXPECT_EQ(first->GetName(), zk::CMovablePanel::kMoveActionName);
    EXPECT_FALSE(first->m_AbsoluteMode);
    EXPECT_TRUE(scene.slider->IsMoving());
    EXPECT_EQ(scene.slider->GetTargetPosition(), (zk::vec2{300.0f, 0.0f})) << "200 left of where the first began";
    scene.Step(1.0f);
    EXPECT_TRUE(MoveNear(scene.slider->GetPosition(), zk::vec2{400.0f, 0.0f}));
    scene.Step(1.0f);
    scene.Step(1.0f);
    EXPECT_EQ(scene.slider->GetPosition(), (zk::vec2{300.0f, 0.0f}));
    first.reset();
    second.reset();
    scene.Step(0.1f);
    EXPECT_FALSE(scene.slider->IsMoving()) << "the action removed itself";
    EXPECT_FALSE(scene.slider->FindChild(zk::CMovablePanel::kMoveActionName));
    EXPECT_EQ(scene.slider->GetTargetPosition(), (zk::vec2{300.0f, 0.0f}));

    // A move at speed 0, and one of no length, end in their first frame;
    // the hierarchy removes the action at its next update.
    struct StillMove {
        const char* name;
        zk::vec2 position;
        float speed;
        bool relative;
    };
    const StillMove moves[] = {{"speed 0", {50.0f, 0.0f}, 0.0f, false}, {"no length", {0.0f, 0.0f}, 100.0f, true}};
    for (const StillMove& m : moves) {
        SCOPED_TRACE(m.name);
        std::shared_ptr<zk::CObjectFlightAction> action = scene.slider->MoveTo(m.position, m.speed, m.relative);
        ASSERT_TRUE(action);
        scene.Step(0.1f);
        EXPECT_FALSE(action->IsFlying());
        EXPECT_EQ(scene.slider->GetPosition(), (zk::vec2{50.0f, 0.0f}));
        action.reset();
        scene.Step(0.1f);
        EXPECT_FALSE(scene.slider->IsMoving());
    }
}

TEST(ObjectFlightAction, AMoveSavedUnderWayGoesOnAfterLoading) {
    for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
        SCOPED_TRACE(ZarnelTest::FormName(form));
        MoveScene scene(
            [](zk::CObjectFlightAction& mover, zk::CPanel& box, zk::CMovablePanel& slider) {
                box.SetPosition(zk::vec2{40.0f, 0.0f});
                mover.m_DestinationPos = zk::vec2{100.0f, 0.0f};
                mover.m_Flying = true;
                mover.m_SavedPos = zk::vec2{40.0f, 0.0f};
                // The slider's own move, saved half way.
                slider.SetFinalPos(zk::vec2{400.0f, 0.0f});
                std::shared_ptr<zk::CObjectFlightAction> action = slider.GetMoveAction();
                ASSERT_TRUE(action);
                action->SetAbsoluteMode(false);
                action->SetDestinationPos(zk::vec2{400.0f, 0.0f});
                action->SetDestroyOnFinish(true);
                action->SetTargetObject(zk::rtti_pointer_cast<zk::CHierarchyObject2D>(slider.GetSelf()));
                action->Start();
            },
            form);
        ASSERT_TRUE(scene.Ready());
        EXPECT_TRUE(scene.mover->IsFlying());
        EXPECT_EQ(scene.mover->GetSavedPos(), (zk::vec2{40.0f, 0.0f}));
        scene.Step(0.3f);
        EXPECT_TRUE(MoveNear(scene.box->GetPosition(), zk::vec2{70.0f, 0.0f}));

        auto saved = scene.Find<zk::CObjectFlightAction>(zk::CMovablePanel::kMoveActionName);
        ASSERT_TRUE(saved);
        EXPECT_EQ(scene.slider->GetMoveAction(), saved) << "the loaded move goes on, no second action";
        EXPECT_TRUE(scene.slider->IsMoving());
        EXPECT_EQ(scene.slider->GetFinalPos(), (zk::vec2{400.0f, 0.0f}));
    }
}

}  // namespace
}  // namespace projecttest
