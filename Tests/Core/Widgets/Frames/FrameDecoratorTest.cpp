// Frame decorators loaded from both stored forms place their targets at the
// frame's corners, pushed along one side by a fixed or percentage offset
// (the push truncated toward zero after adding 0.5) and measured from the
// frame's pivot; "Positioning" starts at 0x31, the top-left corner. The
// frame places them again when its size changes or it moves, a decorator
// when it is edited or created; without a frame above it or without a
// target a decorator does nothing.

#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/Frame.h"
#include "Core/Source/Widgets/FrameDecorator.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/Widgets/Frames/FrameWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace frametest {
namespace {

constexpr std::array<bool, 8> kNoParts = {};

// A decorator named `name` under `parent` aiming at the target.
std::shared_ptr<CFrameDecorator> AddDecorator(CHierarchy& h, const HierarchyObjectPtr& parent, const std::string& name,
                                              const HierarchyObjectPtr& target, int positioning, float offset) {
    CHierarchyObject* held = CHierarchyObject::From(AddObject(h, "CFrameDecorator", name, parent));
    std::shared_ptr<CFrameDecorator> decorator = held ? rtti_pointer_cast<CFrameDecorator>(held->GetSelf()) : nullptr;
    if (!decorator) return nullptr;
    SetField(*decorator, "Positioning", std::to_string(positioning));
    SetField(*decorator, "Offset", std::to_string(offset));
    if (target) SetField(*decorator, "Target object", MORL_GUID::ToString(*target->GetGuid()));
    return decorator;
}

struct SPlacementCase {
    int positioning;
    float offset;
    vec2 frameSize;
    vec2 expected;
};

// On a frame with pivot (0, 0).
const SPlacementCase kPlacementCases[] = {
    {0x31, 25.0f, {200, 100}, {0, 0}},       // the default: top left, no push
    {0x21, 10.0f, {200, 100}, {10, 0}},      // top left, pushed right
    {0x22, 10.0f, {200, 100}, {191, 0}},     // top right, pushed left: trunc(-10 + 0.5) = -9
    {0x122, 10.0f, {200, 100}, {181, 0}},    // 10 % of 200
    {0x13, 5.0f, {200, 100}, {0, 96}},       // bottom left, pushed up
    {0x35, 40.0f, {200, 100}, {0, 0}},       // corner 5 acts as 1, side 3 pushes nowhere
    {0x04, 40.0f, {200, 100}, {200, 100}},   // bottom right, no push
    {0x124, 10.0f, {300, 100}, {271, 100}},  // trunc(-30 + 0.5) + 300
    {0x114, 10.0f, {300, 100}, {300, 91}},   // 10 % of the height
    {0x11, 7.4f, {200, 100}, {0, 7}},        // trunc(7.9)
};

class FrameDecoratorTest : public FrameWorld {};

TEST_F(FrameDecoratorTest, AFreshDecoratorSitsAtTheTopLeftCorner) {
    std::shared_ptr<CRttiClass> made;
    CFrameDecorator::GetStaticTypeInfo()->CreateInstance(made, NewGuid(), "Fresh");
    std::shared_ptr<CFrameDecorator> decorator = rtti_pointer_cast<CFrameDecorator>(made);
    ASSERT_TRUE(decorator);
    EXPECT_EQ(decorator->GetPositioning(), 0x31);
    EXPECT_EQ(decorator->GetOffset(), 0.0f);
    EXPECT_FALSE(decorator->FindFrame());
}

TEST_F(FrameDecoratorTest, LoadedDecoratorsPlaceTheirTargets) {
    for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
        ASSERT_TRUE(Load(
            [](CHierarchy& h, const HierarchyObjectPtr& scene) {
                for (size_t i = 0; i < std::size(kPlacementCases); ++i) {
                    const SPlacementCase& c = kPlacementCases[i];
                    const std::string n = std::to_string(i);
                    std::shared_ptr<CFrame> frame =
                        AddFrame(h, scene, "Frame" + n, {10, 20}, c.frameSize, kNoParts, false);
                    ASSERT_TRUE(frame);
                    HierarchyObjectPtr target = AddObject(h, "CPanel", "Target" + n, frame);
                    ASSERT_TRUE(AddDecorator(h, frame, "Frame Decorators_" + n, target, c.positioning, c.offset));
                    // Moved away after the decorator placed it: only the load
                    // puts it back.
                    As2D(target)->SetPosition(vec2{-50, -50});
                }
            },
            form));
        for (size_t i = 0; i < std::size(kPlacementCases); ++i) {
            const SPlacementCase& c = kPlacementCases[i];
            auto target = Find<CPanel>("Target" + std::to_string(i));
            ASSERT_TRUE(target);
            EXPECT_EQ(target->GetPosition(), c.expected)
                << FormName(form) << ", positioning 0x" << std::hex << c.positioning;
        }
    }
}

TEST_F(FrameDecoratorTest, TheTargetIsMeasuredFromTheFramesPivot) {
    ASSERT_TRUE(Load(
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            std::shared_ptr<CFrame> frame = AddFrame(h, scene, "Frame", {0, 0}, {200, 100}, kNoParts, false);
            ASSERT_TRUE(frame);
            frame->SetPivot(vec2{50, 20});
            HierarchyObjectPtr target = AddObject(h, "CPanel", "Target", frame);
            ASSERT_TRUE(AddDecorator(h, frame, "Frame Decorators_corner", target, 0x22, 10.0f));
        },
        EStoredForm::kMapFile));
    EXPECT_EQ(Find<CPanel>("Target")->GetPosition(), (vec2{191 - 50, 0 - 20}));
}

TEST_F(FrameDecoratorTest, DecoratorsInTheListFolderFollowTheFramesSizeAndMoves) {
    ASSERT_TRUE(Load(
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            std::shared_ptr<CFrame> frame = AddFrame(h, scene, "Frame", {0, 0}, {200, 100}, kNoParts, false);
            ASSERT_TRUE(frame);
            HierarchyObjectPtr right = AddObject(h, "CPanel", "Right", frame);
            HierarchyObjectPtr bottom = AddObject(h, "CPanel", "Bottom", frame);
            // The list's folder: a child named like the field holds them.
            HierarchyObjectPtr list = AddObject(h, "CHierarchyObject", "Frame Decorators", frame);
            ASSERT_TRUE(AddDecorator(h, list, "A", right, 0x122, 10.0f));
            ASSERT_TRUE(AddDecorator(h, list, "B", bottom, 0x04, 0.0f));
        },
        EStoredForm::kBinaryTwin));
    std::shared_ptr<CFrame> frame = Find<CFrame>("Frame");
    auto right = Find<CPanel>("Right");
    auto bottom = Find<CPanel>("Bottom");
    ASSERT_TRUE(frame && right && bottom);
    EXPECT_EQ(right->GetPosition(), (vec2{181, 0}));
    EXPECT_EQ(bottom->GetPosition(), (vec2{200, 100}));

    frame->SetWidth(300.0f);  // 10 % is now 30: trunc(-30 + 0.5) + 300
    EXPECT_EQ(right->GetPosition(), (vec2{271, 0}));
    EXPECT_EQ(bottom->GetPosition(), (vec2{300, 100}));
    frame->SetHeight(50.0f);
    EXPECT_EQ(bottom->GetPosition(), (vec2{300, 50}));

    // A geometry update (the frame moved) places them again.
    right->SetPosition(vec2{0, 0});
    frame->SetPosition(vec2{5, 5});
    frame->GetTransformation();
    EXPECT_EQ(right->GetPosition(), (vec2{271, 0}));
}

TEST_F(FrameDecoratorTest, EditingOrCreatingADecoratorPlacesItsTarget) {
    ASSERT_TRUE(Load(
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            std::shared_ptr<CFrame> frame = AddFrame(h, scene, "Frame", {0, 0}, {200, 100}, kNoParts, false);
            ASSERT_TRUE(frame);
            HierarchyObjectPtr target = AddObject(h, "CPanel", "Target", frame);
            ASSERT_TRUE(AddDecorator(h, frame, "Frame Decorators_pin", target, 0x21, 10.0f));
        },
        EStoredForm::kMapFile));
    auto target = Find<CPanel>("Target");
    auto decorator = Find<CFrameDecorator>("Frame Decorators_pin");
    ASSERT_TRUE(target && decorator);
    EXPECT_EQ(target->GetPosition(), (vec2{10, 0}));
    SetField(*decorator, "Offset", "30");
    EXPECT_EQ(target->GetPosition(), (vec2{30, 0}));
    SetField(*decorator, "Positioning", "19");  // 0x13: bottom left, pushed up by trunc(-30 + 0.5)
    EXPECT_EQ(target->GetPosition(), (vec2{0, 71}));

    // A decorator created (not loaded) under the frame applies at once, even
    // one the frame does not list.
    HierarchyObjectPtr second = AddObject(*hierarchy, "CPanel", "Second", Find<CFrame>("Frame"));
    HierarchyObjectPtr corner = AddObject(*hierarchy, "CFrameDecorator", "Loose", Find<CFrame>("Frame"));
    CHierarchyObject* held = CHierarchyObject::From(corner);
    ASSERT_TRUE(held);
    FieldPtr field = held->GetClassTypeInfo()->FindField("Target object");
    ASSERT_TRUE(field->FromString(held, MORL_GUID::ToString(*second->GetGuid()), 0));
    FieldPtr positioning = held->GetClassTypeInfo()->FindField("Positioning");
    ASSERT_TRUE(positioning->FromString(held, "4", 0));
    held->OnCreate(false);
    EXPECT_EQ(As2D(second)->GetPosition(), (vec2{200, 100}));
}

TEST_F(FrameDecoratorTest, WithoutAFrameOrATargetNothingMoves) {
    ASSERT_TRUE(Load(
        [](CHierarchy& h, const HierarchyObjectPtr& scene) {
            HierarchyObjectPtr panel = AddObject(h, "CPanel", "Holder", scene);
            HierarchyObjectPtr target = AddObject(h, "CPanel", "Target", scene);
            As2D(target)->SetPosition(vec2{7, 8});
            ASSERT_TRUE(AddDecorator(h, panel, "Frame Decorators_orphan", target, 0x04, 0.0f));
            std::shared_ptr<CFrame> frame = AddFrame(h, scene, "Frame", {0, 0}, {200, 100}, kNoParts, false);
            ASSERT_TRUE(frame);
            // Its target names an object that does not exist.
            std::shared_ptr<CFrameDecorator> lost = AddDecorator(h, frame, "Frame Decorators_lost", nullptr, 0x04, 0);
            ASSERT_TRUE(lost);
            SetField(*lost, "Target object", MORL_GUID::ToString(NewGuid()));
        },
        EStoredForm::kMapFile));
    auto target = Find<CPanel>("Target");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetPosition(), (vec2{7, 8}));
    auto orphan = Find<CFrameDecorator>("Frame Decorators_orphan");
    ASSERT_TRUE(orphan);
    EXPECT_FALSE(orphan->FindFrame());
    SetField(*orphan, "Offset", "12");
    EXPECT_EQ(target->GetPosition(), (vec2{7, 8}));
    auto lost = Find<CFrameDecorator>("Frame Decorators_lost");
    ASSERT_TRUE(lost);
    SetField(*lost, "Offset", "12");  // no target: nothing to place, no crash
    Find<CFrame>("Frame")->SetWidth(120.0f);
    EXPECT_EQ(Find<CFrame>("Frame")->GetWidth(), 120.0f);
}

}  // namespace
}  // namespace frametest
