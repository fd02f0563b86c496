// The hint compass on a real map loaded by the project: its declaration;
// the turn towards a position (the shorter way, half a circle keeping its
// sign, a target on the arrow, a speed not above 0 turning at once) played
// frame by frame through Update; standing still (forever when negative)
// and the tremble drawn from the engine's random source; the target each
// hint kind picks, the open zoom's close button and an item-v2 widget
// among them; an empty or removed "Arrow panel".

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/ZoomSetUp.h"
#include "Tests/Support/Minigames/KitTestMinigame.h"

#include "Core/Source/GameObjects/HintSystem/HintCompass.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Panel.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace projecttest {
namespace {

constexpr float kHcPi = std::numbers::pi_v<float>;
constexpr float kHcAngleTolerance = 1e-5f;
// Where the arrow stands on the screen.
constexpr zk::vec2 kHcArrowAt{300.0f, 400.0f};

void HcSet(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, std::string()) : nullptr;
    ASSERT_TRUE(property && property->SetString(text)) << field << " = " << text;
}

// The angle from the screen's up direction to the point as seen from the
// arrow, clockwise positive, in (-pi, pi].
float HcAngleTo(const zk::vec2& point) { return std::atan2(point.x - kHcArrowAt.x, -(point.y - kHcArrowAt.y)); }

// The point that far from the arrow.
zk::vec2 HcOffset(float dx, float dy) { return {kHcArrowAt.x + dx, kHcArrowAt.y + dy}; }

// The point at the angle from the arrow, 200 pixels away.
zk::vec2 HcPointAt(float angle) {
    return {kHcArrowAt.x + 200.0f * std::sin(angle), kHcArrowAt.y - 200.0f * std::cos(angle)};
}

// Level1: the compass with its arrow, a compass without arrow panel (its
// panel beside it), one target of each class a hint refers to, and a zoom
// scene with a hidden zoom content.
void HcCompassLevel(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "hc_compass.morlmap");
    FileBuilder map;
    auto scene = AddShownScene(map, "Level1Scene");
    auto compass = map.Add<zk::CHintCompass>("Compass", scene);
    auto arrow = map.Add<zk::CPanel>("Arrow", compass->GetObjectSelf());
    compass->m_ArrowPanel = arrow;
    auto loose = map.Add<zk::CHintCompass>("LooseCompass", scene);
    map.Add<zk::CPanel>("LooseArrow", loose->GetObjectSelf());
    map.Add<zk::CWidget>("Pick", scene);
    map.Add<zk::CWidget>("Use", scene);
    map.Add<zk::CItem>("Key", scene);
    map.Add<mgkit::CKitTestMinigame>("Game", scene);
    map.Add<zk::CWidget>("Needle", scene);
    map.Add<zk::CLocationSwitcher>("Door", scene);
    map.Add<zk::CZoomSwitcher>("Shelf", scene);
    map.Add<zk::CItemV2Instance>("Gem", scene);
    map.Add<zk::CWidget>("Map", scene);
    map.Add<zk::CWidget>("Target", scene);
    auto zooms = map.Add<zk::CZoomScene>("Zooms", scene);
    HcSet(zooms->GetObjectSelf(), "ZoomSceneMigratedFlag", "true");
    auto zoom = map.Add<zk::CZoomContent>("Zoom", scene);
    HcSet(zoom->GetObjectSelf(), "Visible", "false");
    map.Save(layout.folder, "hc_compass.morlmap");
}

struct SHcCompassGame {
    SHcCompassGame() : game(&HcCompassLevel) {
        if (!game.Enter("Level1")) return;
        compass = game.In<zk::CHintCompass>("Compass");
        arrow = game.In<zk::CPanel>("Arrow");
        if (!compass || !arrow) return;
        arrow->SetPositionAbsolute(kHcArrowAt);
        arrow->SetRotation(0.0f);
    }
    bool Ready() const { return compass && arrow; }
    // Frames of the step straight through the compass's Update.
    void Frames(int count, float step) {
        for (int i = 0; i < count; ++i) compass->Update(step);
    }
    // A loaded 2D object of that name placed at the angle from the arrow.
    template <class T>
    std::shared_ptr<T> PlaceAt(const std::string& name, float angle) {
        std::shared_ptr<T> object = game.In<T>(name);
        EXPECT_TRUE(object) << name;
        if (object) object->SetPositionAbsolute(HcPointAt(angle));
        return object;
    }

    MapGame game;
    std::shared_ptr<zk::CHintCompass> compass;
    std::shared_ptr<zk::CPanel> arrow;
};

TEST(HcCompass, TheFieldsAreDeclaredWithTheirDefaultsAndDescriptions) {
    const struct {
        const char* name;
        const char* text;  // the default as text
        const char* description;
    } rows[] = {
        {"Arrow panel", "", "Panel which represents compass' arrow"},
        {"Rotation speed", "0.2", "Speed of rotation in full circles per second"},
        {"Stand still time", "1",
         "For how long should arrow stand still after pointing in right direction. If negative, arrow will stand "
         "still forever"},
        {"Clockwise tremble", "1", "How far should arrow tremble clockwise"},
        {"Counterclockwise tremble", "1", "How far should arrow tremble counterclockwise"},
    };
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CHintCompass", false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CPanel::GetStaticTypeInfo());
    std::vector<std::string> own;
    for (const auto& field : type->GetOwnFields()) own.push_back(field->GetFullName());
    std::vector<std::string> expected;
    for (const auto& row : rows) expected.push_back(row.name);
    EXPECT_EQ(own, expected);
    zk::CHintCompass fresh;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        zk::FieldPtr field = type->FindField(row.name);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetDescription(), row.description);
        EXPECT_EQ(field->GetCategory(), "");
        std::string text;
        EXPECT_TRUE(field->ToString(&fresh, text));
        if (*row.text) EXPECT_EQ(std::stof(text), std::stof(row.text));
    }
    EXPECT_FALSE(fresh.m_ArrowPanel.lock());
    EXPECT_EQ(fresh.GetTurnTime(), 0.0f) << "idle: no turn";
    EXPECT_EQ(fresh.GetStandStillLeft(), 0.0f);
}

TEST(HcCompass, TheArrowTurnsTheShorterWayFrameByFrame) {
    const struct {
        const char* name;
        float from;       // the arrow's rotation
        zk::vec2 toward;  // the target, from the arrow
        float turn;       // the signed turn
    } rows[] = {
        {"a target to the right", 0.0f, {200, 0}, kHcPi / 2},
        {"from up-left to up-right: clockwise", 7 * kHcPi / 4, {100, -100}, kHcPi / 2},
        {"a target to the left", 0.0f, {-200, 0}, -kHcPi / 2},
        {"from up-right to up-left: counter-clockwise", kHcPi / 4, {-100, -100}, -kHcPi / 2},
        {"half a circle down keeps its sign", 0.0f, {0, 200}, kHcPi},
        {"half a circle from the right to the left", kHcPi / 2, {-200, 0}, -kHcPi},
        {"a negative rotation keeps its sign", -kHcPi / 4, {200, 0}, 3 * kHcPi / 4},
        {"whole circles fall away", 2 * kHcPi + 0.5f, {200 * std::sin(1.0f), -200 * std::cos(1.0f)}, 0.5f},
        {"from down-left to down-right the short way", -3 * kHcPi / 4, {100, 100}, -kHcPi / 2},
    };
    SHcCompassGame world;
    ASSERT_TRUE(world.Ready());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        world.arrow->SetRotation(row.from);
        world.compass->PointAt(HcOffset(row.toward.x, row.toward.y));
        const float start = std::fmod(row.from, 2 * kHcPi);
        EXPECT_NEAR(world.compass->GetStartAngle(), start, kHcAngleTolerance);
        EXPECT_NEAR(world.compass->GetTurnAngle(), row.turn, kHcAngleTolerance);
        const float turnTime = std::fabs(row.turn) / (0.2f * 2 * kHcPi);
        EXPECT_NEAR(world.compass->GetTurnTime(), turnTime, 1e-5f);
        EXPECT_EQ(world.compass->GetElapsed(), 0.0f);
        EXPECT_EQ(world.arrow->GetRotation(), row.from) << "the turn starts with the next frame";
        world.Frames(1, 0.1f);
        EXPECT_NEAR(world.arrow->GetRotation(), start + row.turn * (0.1f / turnTime), kHcAngleTolerance);
        int frames = 1;
        for (; frames < 100 && world.compass->GetElapsed() < world.compass->GetTurnTime(); ++frames)
            world.Frames(1, 0.1f);
        EXPECT_NEAR(frames, std::ceil(turnTime / 0.1f), 1.0) << "frames of a tenth";
        EXPECT_NEAR(world.arrow->GetRotation(), start + row.turn, kHcAngleTolerance) << "at the target";
        EXPECT_NEAR(world.compass->GetStandStillLeft(), 1.0f, 1e-6f) << "standing still starts after the turn";
    }
}

TEST(HcCompass, AQuarterTurnAtTheDefaultSpeedTakesOneAndAQuarterSeconds) {
    SHcCompassGame world;
    ASSERT_TRUE(world.Ready());
    world.compass->PointAt(HcOffset(250.0f, 0.0f));
    EXPECT_NEAR(world.compass->GetTurnAngle(), kHcPi / 2, kHcAngleTolerance);
    EXPECT_NEAR(world.compass->GetTurnTime(), 1.25f, 1e-6f);
    for (int frame = 1; frame <= 5; ++frame) {
        world.Frames(1, 0.25f);
        EXPECT_NEAR(world.arrow->GetRotation(), kHcPi / 2 * frame * 0.25f / 1.25f, kHcAngleTolerance)
            << "frame " << frame;
    }
    EXPECT_NEAR(world.arrow->GetRotation(), kHcPi / 2, kHcAngleTolerance);
    // The default second of standing still: four frames of a quarter.
    zk::SRand(11);
    for (int frame = 0; frame < 4; ++frame) {
        world.Frames(1, 0.25f);
        EXPECT_NEAR(world.arrow->GetRotation(), kHcPi / 2, kHcAngleTolerance) << "still, frame " << frame;
    }
    EXPECT_NEAR(world.compass->GetStandStillLeft(), 0.0f, 1e-6f);
    const float before = world.arrow->GetRotation();
    world.Frames(1, 0.25f);
    EXPECT_NE(world.arrow->GetRotation(), before) << "then it trembles";
}

TEST(HcCompass, ATargetOnTheArrowTurnsItBackUp) {
    SHcCompassGame world;
    ASSERT_TRUE(world.Ready());
    world.arrow->SetRotation(1.0f);
    world.compass->m_StandStillTime = -1.0f;
    world.compass->PointAt(kHcArrowAt);
    EXPECT_NEAR(world.compass->GetTurnAngle(), -1.0f, kHcAngleTolerance) << "target angle 0";
    world.Frames(40, 0.05f);
    EXPECT_NEAR(world.arrow->GetRotation(), 0.0f, kHcAngleTolerance);
    EXPECT_FALSE(std::isnan(world.arrow->GetRotation()));
}

TEST(HcCompass, ASpeedNotAboveZeroTurnsAtOnce) {
    for (float speed : {0.0f, -0.5f}) {
        SCOPED_TRACE(speed);
        SHcCompassGame world;
        ASSERT_TRUE(world.Ready());
        world.compass->m_RotationSpeed = speed;
        world.compass->m_StandStillTime = -1.0f;
        world.compass->PointAt(HcOffset(0.0f, 100.0f));
        EXPECT_NEAR(world.arrow->GetRotation(), kHcPi, kHcAngleTolerance) << "pointing down at once";
        EXPECT_EQ(world.compass->GetTurnTime(), 0.0f);
        world.Frames(5, 0.05f);
        EXPECT_NEAR(world.arrow->GetRotation(), kHcPi, kHcAngleTolerance);
        EXPECT_FALSE(std::isnan(world.arrow->GetRotation()));
        EXPECT_FALSE(std::isnan(world.compass->GetTurnTime()));
    }
}

TEST(HcCompass, ANegativeStandStillTimeNeverTrembles) {
    SHcCompassGame world;
    ASSERT_TRUE(world.Ready());
    world.compass->m_StandStillTime = -1.0f;
    world.compass->m_ClockwiseTremble = 3.0f;
    world.compass->m_CounterclockwiseTremble = 3.0f;
    world.compass->PointAt(HcOffset(100.0f, 0.0f));
    world.Frames(30, 0.05f);
    const float pointed = world.arrow->GetRotation();
    EXPECT_NEAR(pointed, kHcPi / 2, kHcAngleTolerance);
    world.Frames(400, 0.05f);
    EXPECT_EQ(world.arrow->GetRotation(), pointed) << "twenty seconds later";
}

TEST(HcCompass, TheTrembleIsOneDrawOfTheEnginesSourcePerFrame) {
    const struct {
        const char* name;
        float clockwise;
        float counterclockwise;
    } rows[] = {
        {"defaults", 1.0f, 1.0f},
        {"lopsided", 0.5f, 2.0f},
        {"clockwise only", 0.75f, 0.0f},
        {"none", 0.0f, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SHcCompassGame world;
        ASSERT_TRUE(world.Ready());
        world.compass->m_ClockwiseTremble = row.clockwise;
        world.compass->m_CounterclockwiseTremble = row.counterclockwise;
        world.compass->m_StandStillTime = 0.1f;
        world.compass->PointAt(HcOffset(0.0f, -100.0f));
        EXPECT_EQ(world.compass->GetTurnTime(), 0.0f) << "already pointing up";
        world.Frames(2, 0.05f);
        ASSERT_LE(world.compass->GetStandStillLeft(), 0.0f);
        ASSERT_EQ(world.arrow->GetRotation(), 0.0f);
        constexpr uint32_t kSeed = 4242;
        zk::SRand(kSeed);
        zk::Random expected(kSeed);
        float rotation = 0.0f;
        for (int frame = 0; frame < 50; ++frame) {
            world.Frames(1, 0.05f);
            const float r = static_cast<float>(expected.Next()) / 32768.0f * (row.clockwise + row.counterclockwise) -
                            row.counterclockwise;
            EXPECT_GE(r, -row.counterclockwise);
            EXPECT_TRUE(r < row.clockwise || row.clockwise + row.counterclockwise == 0.0f);
            rotation += r * 0.05f;
            ASSERT_NEAR(world.arrow->GetRotation(), rotation, 1e-5f) << "frame " << frame;
        }
        if (row.clockwise == 0.0f && row.counterclockwise == 0.0f)
            EXPECT_EQ(world.arrow->GetRotation(), 0.0f) << "no tremble: the arrow stays put";
        else
            EXPECT_NE(world.arrow->GetRotation(), 0.0f);
    }
}

TEST(HcCompass, IdleTheArrowTremblesFromTheFirstFrame) {
    SHcCompassGame world;
    ASSERT_TRUE(world.Ready());
    zk::SRand(99);
    zk::Random expected(99);
    world.Frames(1, 0.5f);
    const float r = static_cast<float>(expected.Next()) / 32768.0f * 2.0f - 1.0f;
    EXPECT_NEAR(world.arrow->GetRotation(), r * 0.5f, 1e-6f);
}

TEST(HcCompass, EachHintKindPointsAtItsOwnTarget) {
    SHcCompassGame world;
    ASSERT_TRUE(world.Ready());
    world.compass->m_RotationSpeed = 0.0f;  // at once: the arrow shows the choice
    // Every field of the record refers to an object of its own direction.
    zk::SHintData hint;
    hint.pickObject = world.PlaceAt<zk::CWidget>("Pick", 0.3f);
    hint.object = world.PlaceAt<zk::CWidget>("Use", 0.6f);
    hint.item = world.PlaceAt<zk::CItem>("Key", 0.9f);
    hint.minigame = world.PlaceAt<mgkit::CKitTestMinigame>("Game", 1.2f);
    hint.hoItem = world.PlaceAt<zk::CWidget>("Needle", 1.5f);
    hint.hierarchySwitcher = world.PlaceAt<zk::CLocationSwitcher>("Door", 1.8f);
    hint.zoomSwitcher = world.PlaceAt<zk::CZoomSwitcher>("Shelf", 2.1f);
    hint.gameMap = world.PlaceAt<zk::CWidget>("Map", 2.4f);
    hint.target = world.PlaceAt<zk::CWidget>("Target", 2.7f);
    auto gem = world.game.In<zk::CItemV2Instance>("Gem");
    ASSERT_TRUE(gem);
    hint.itemV2 = gem;
    std::shared_ptr<zk::CItemV2Widget> gemWidget = gem->GetWidget(true);
    ASSERT_TRUE(gemWidget);
    gemWidget->SetPositionAbsolute(HcPointAt(-0.4f));
    // The open zoom's close button.
    auto zooms = world.game.In<zk::CZoomScene>("Zooms");
    auto zoom = world.game.In<zk::CZoomContent>("Zoom");
    ASSERT_TRUE(zooms && zoom);
    std::shared_ptr<zk::CZoomTemplateDescriptor> descriptor = zktest::ReadyZoomScene(zooms);
    ASSERT_TRUE(descriptor && descriptor->GetTarget());
    ASSERT_TRUE(descriptor->GetTarget()->CreateChildAs<zk::CZoomCloseButton>("Close"));
    zktest::OpenZoomAtOnce(zooms, zoom->GetObjectSelf());
    ASSERT_EQ(zk::CZoomScene::GetOpenedZoomContent(), zoom);
    std::shared_ptr<zk::CWidget> close = zoom->GetCloseButton();
    ASSERT_TRUE(close);
    close->SetPositionAbsolute(HcPointAt(-0.8f));

    const struct {
        int kind;
        float angle;  // NAN: the arrow stays as it was
    } rows[] = {
        {0, 0.3f}, {1, 0.6f},   {2, 0.9f}, {3, 1.2f}, {4, 1.5f}, {5, 1.8f},   {6, 2.1f}, {7, 1.8f}, {8, -0.8f},
        {9, NAN},  {10, -0.4f}, {11, NAN}, {12, NAN}, {13, NAN}, {14, -0.4f}, {15, NAN}, {-1, NAN},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        world.arrow->SetRotation(0.0f);
        hint.kind = row.kind;
        world.compass->PointAtHint(hint);
        if (std::isnan(row.angle)) {
            EXPECT_EQ(world.arrow->GetRotation(), 0.0f) << "no target";
            continue;
        }
        std::shared_ptr<zk::CHierarchyObject2D> target = zk::CHintCompass::GetHintTarget(hint);
        ASSERT_TRUE(target);
        EXPECT_NEAR(world.arrow->GetRotation(), HcAngleTo(target->GetPositionAbsolute()), kHcAngleTolerance);
        EXPECT_NEAR(world.arrow->GetRotation(), row.angle, 1e-4f);
    }
}

TEST(HcCompass, TargetsThatAreMissingLeaveTheArrowInItsMotion) {
    SHcCompassGame world;
    ASSERT_TRUE(world.Ready());
    world.compass->PointAt(HcOffset(100.0f, 0.0f));
    world.Frames(2, 0.1f);
    const float turn = world.compass->GetTurnAngle();
    const float elapsed = world.compass->GetElapsed();
    const float rotation = world.arrow->GetRotation();
    // Kind 4 without an HO item, kind 10 without a widget, kind 8 without
    // an open zoom, kind 9 (the map) and a record with nothing set.
    auto gem = world.game.In<zk::CItemV2Instance>("Gem");
    ASSERT_TRUE(gem && !gem->GetWidget(false));
    std::vector<zk::SHintData> hints(5);
    hints[0].kind = zk::SHintData::HoInstance;
    hints[1].kind = zk::SHintData::UseItemV2OnObject;
    hints[1].itemV2 = gem;
    hints[2].kind = zk::SHintData::CloseZoom;
    hints[3].kind = zk::SHintData::GameMap;
    hints[3].gameMap = world.game.In<zk::CWidget>("Map");
    hints[4].kind = zk::SHintData::UseObject;
    ASSERT_FALSE(zk::CZoomScene::GetOpenedZoomContent());
    for (const zk::SHintData& hint : hints) {
        SCOPED_TRACE(hint.kind);
        world.compass->PointAtHint(hint);
        EXPECT_EQ(world.compass->GetTurnAngle(), turn);
        EXPECT_EQ(world.compass->GetElapsed(), elapsed);
        EXPECT_EQ(world.arrow->GetRotation(), rotation);
    }
    world.Frames(1, 0.1f);
    EXPECT_GT(world.arrow->GetRotation(), rotation) << "the turn goes on";
}

TEST(HcCompass, ANewHintRestartsFromTheCurrentRotation) {
    SHcCompassGame world;
    ASSERT_TRUE(world.Ready());
    world.compass->PointAt(HcOffset(100.0f, 0.0f));
    world.Frames(3, 0.25f);
    const float midway = world.arrow->GetRotation();
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, kHcPi / 2);
    world.compass->PointAt(HcOffset(-100.0f, 0.0f));
    EXPECT_NEAR(world.compass->GetStartAngle(), midway, kHcAngleTolerance);
    EXPECT_NEAR(world.compass->GetTurnAngle(), -kHcPi / 2 - midway, kHcAngleTolerance);
    EXPECT_EQ(world.compass->GetElapsed(), 0.0f);
    world.Frames(40, 0.05f);
    EXPECT_NEAR(world.arrow->GetRotation(), -kHcPi / 2, kHcAngleTolerance);
}

TEST(HcCompass, WithoutItsArrowPanelTheCompassDoesNothing) {
    SHcCompassGame world;
    ASSERT_TRUE(world.Ready());
    auto loose = world.game.In<zk::CHintCompass>("LooseCompass");
    auto looseArrow = world.game.In<zk::CPanel>("LooseArrow");
    ASSERT_TRUE(loose && looseArrow);
    LogCapture log;
    zk::SHintData hint(zk::SHintData::UseObject);
    hint.object = world.PlaceAt<zk::CWidget>("Use", 1.0f);
    loose->PointAtHint(hint);
    loose->PointAt(HcOffset(50.0f, 0.0f));
    for (int i = 0; i < 20; ++i) loose->Update(0.1f);
    EXPECT_EQ(looseArrow->GetRotation(), 0.0f);
    EXPECT_EQ(loose->GetTurnTime(), 0.0f);
    EXPECT_EQ(loose->GetTurnAngle(), 0.0f);

    // The arrow taken out of the map: the reference no longer resolves.
    world.compass->PointAt(HcOffset(50.0f, 0.0f));
    const float turnTime = world.compass->GetTurnTime();
    std::shared_ptr<zk::CHierarchy> map = world.game.Current();
    ASSERT_TRUE(map);
    map->DestroyObject(world.arrow->GetObjectSelf());
    world.arrow.reset();
    ASSERT_FALSE(world.compass->m_ArrowPanel.lock());
    world.Frames(20, 0.1f);
    world.compass->PointAt(HcOffset(-50.0f, 0.0f));
    EXPECT_EQ(world.compass->GetTurnTime(), turnTime) << "the old turn stays";
    EXPECT_EQ(world.compass->GetElapsed(), 0.0f) << "no step without the arrow";
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{}) << "no message";
}

}  // namespace
}  // namespace projecttest
