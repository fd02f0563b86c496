// Animation templates and transitions played from prototypes in loaded
// hierarchies: the copy under the parent with its hook, flight and scenario
// resolving to the copy's own objects, the end through the scenario, an end
// source or one with only "OnStop", the immediate end without a source, the
// deferred removal after the end, transitions with and without hooks, plays
// without a prototype and a prototype that is gone.

#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/Flight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/Objects/MultiFlights/MultiFlightTestClasses.h"
#include "Tests/Core/Objects/MultiFlights/MultiFlightWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mftest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

std::shared_ptr<CHierarchyObject2D> TplChild(const HierarchyObjectPtr& parent, const std::string& name) {
    CHierarchyObject* object = parent ? CHierarchyObject::From(parent->FindChild(name)) : nullptr;
    return object ? rtti_pointer_cast<CHierarchyObject2D>(object->GetSelf()) : nullptr;
}

template <class T>
std::shared_ptr<T> TplChildAs(const HierarchyObjectPtr& parent, const std::string& name) {
    CHierarchyObject* object = parent ? CHierarchyObject::From(parent->FindChild(name)) : nullptr;
    return object ? rtti_pointer_cast<T>(object->GetSelf()) : nullptr;
}

std::string TplGuid(const std::shared_ptr<CRttiClass>& object) { return MORL_GUID::ToString(*object->GetGuid()); }

// The world of the template cases: "Layer" (the parent of the copies),
// "Item" with a child, "Slot", the listener "Game", and the prototypes.
struct STemplateScene {
    MultiFlightWorld world;
    std::shared_ptr<CHierarchyObject2D> layer, item, slot;
    std::shared_ptr<CMfListener> game;

    void Build(const std::function<void(MultiFlightWorld&)>& prototypes) {
        auto protos = world.Add<CHierarchyObject2D>("Protos");
        (void)protos;
        world.Add<CHierarchyObject2D>("Layer")->SetPosition(vec2{10, 10});
        const auto writtenItem = world.Add<CHierarchyObject2D>("Item");
        writtenItem->SetPosition(vec2{200, 100});
        world.Add<CHierarchyObject2D>("Sparkle", writtenItem);
        world.Add<CHierarchyObject2D>("Slot")->SetPosition(vec2{400, 300});
        world.Add<CMfListener>("Game");
        prototypes(world);
        ASSERT_TRUE(world.Load(true));
        layer = world.Find<CHierarchyObject2D>("Layer");
        item = world.Find<CHierarchyObject2D>("Item");
        slot = world.Find<CHierarchyObject2D>("Slot");
        game = world.Find<CMfListener>("Game");
        MfJournal().clear();
    }
    // Steps the hierarchy only; the project then carries out the removals.
    void StepScene(float seconds) { world.Step(seconds); }
    void EndFrame() { world.Project()->Update(0.0f); }
};

// "Anim": hook, flight, a 0.2 s scenario and an "OnStart" note action.
void AddFullTemplate(MultiFlightWorld& world, bool withScenario = true) {
    const auto anim = world.Add<CAnimationTemplate>("Anim");
    const auto hook = world.Add<CHierarchyObject2D>("Hook", anim);
    hook->SetPosition(vec2{5, 5});
    const auto fly = world.Add<CFlight>("Fly", anim);
    world.Link(anim, "Hook", hook);
    world.Link(anim, "End flight", fly);
    if (withScenario) {
        const auto scene = world.Add<CScenario>("Scene", anim);
        world.Set(scene, "Force scenario time", "true");
        world.Set(scene, "Forced scenario time", "0.2");
        world.Link(anim, "Scenario", scene);
    }
    world.Add<CMfNoteAction>("OnStart_Note", anim);
}

TEST(AnimationTemplate, TheCopyPlaysOnTheObjectWithItsOwnHookFlightAndScenario) {
    STemplateScene s;
    s.Build([](MultiFlightWorld& world) { AddFullTemplate(world); });
    const auto prototype = s.world.Find<CAnimationTemplate>("Anim");
    ASSERT_TRUE(prototype);
    const auto copy = CAnimationTemplate::Play(prototype, s.layer, s.item, s.slot, s.game, "PickAnimEnded");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, prototype);
    EXPECT_EQ(copy->GetParent(), s.layer->GetObjectSelf());
    EXPECT_EQ(copy->GetPositionAbsolute(), (vec2{200, 100}));
    EXPECT_EQ(copy->GetAnimObj(), s.item);
    EXPECT_EQ(MfJournal(), (Lines{"OnStart_Note"}));
    // The hook of the copy holds a copy of the item (with its child); the
    // prototype's hook holds nothing.
    const auto hook = TplChild(copy->GetObjectSelf(), "Hook");
    ASSERT_TRUE(hook);
    const auto itemCopy = TplChild(hook->GetObjectSelf(), "Item");
    ASSERT_TRUE(itemCopy);
    EXPECT_NE(itemCopy, s.item);
    EXPECT_TRUE(TplChild(itemCopy->GetObjectSelf(), "Sparkle"));
    EXPECT_EQ(itemCopy->GetPosition(), (vec2{0, 0}));
    EXPECT_TRUE(itemCopy->IsVisible());
    EXPECT_FALSE(s.item->IsVisible());
    EXPECT_EQ(TplChild(prototype->GetObjectSelf(), "Hook")->GetChildCount(), 0u);
    // The copy's flight lands on the slot; the prototype's is untouched.
    const auto flight = TplChildAs<CFlight>(copy->GetObjectSelf(), "Fly");
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->FindProperty("End Position Object2D", "")->GetString(), TplGuid(s.slot));
    EXPECT_NE(
        TplChildAs<CFlight>(prototype->GetObjectSelf(), "Fly")->FindProperty("End Position Object2D", "")->GetString(),
        TplGuid(s.slot));
    // The copy's scenario runs; the prototype's does not.
    EXPECT_TRUE(TplChildAs<CScenario>(copy->GetObjectSelf(), "Scene")->IsPlaying());
    EXPECT_FALSE(TplChildAs<CScenario>(prototype->GetObjectSelf(), "Scene")->IsPlaying());

    for (int i = 0; i < 10 && MfJournal().size() < 2; ++i) s.StepScene(0.05f);
    ASSERT_EQ(MfJournal(), (Lines{"OnStart_Note", "PickAnimEnded " + copy->GetName()}));
    EXPECT_EQ(s.game->m_LastTemplate, copy);
    // Removed at the end of the frame, with the item's copy; the item stays
    // hidden (showing it again is the listener's business).
    EXPECT_EQ(copy->GetParent(), s.layer->GetObjectSelf());
    s.EndFrame();
    EXPECT_EQ(s.layer->GetChildCount(), 0u);
    EXPECT_FALSE(s.item->IsVisible());
    EXPECT_TRUE(s.world.Find<CAnimationTemplate>("Anim"));
}

TEST(AnimationTemplate, EndSourcesWithoutAScenarioOrWithOnlyOnStop) {
    struct SSourceCase {
        const char* what;
        bool scenario;
        bool timerSource;
        bool endsDuringPlay;
    };
    const SSourceCase cases[] = {
        {"neither scenario nor end source", false, false, true},
        {"a source with only OnStop", false, true, false},
    };
    for (const SSourceCase& c : cases) {
        SCOPED_TRACE(c.what);
        STemplateScene s;
        s.Build([&c](MultiFlightWorld& world) {
            AddFullTemplate(world, c.scenario);
            if (c.timerSource) {
                const auto anim = world.Find<CAnimationTemplate>("Anim");
                (void)anim;
            }
        });
        auto prototype = s.world.Find<CAnimationTemplate>("Anim");
        std::shared_ptr<CTimer> clock;
        if (c.timerSource) {
            // The source is made on the loaded prototype: a timer has "OnStop"
            // and no "OnEnd".
            CHierarchyObject* made =
                CHierarchyObject::From(s.world.Loaded()->CreateObject("CTimer", "Clock", prototype->GetObjectSelf()));
            ASSERT_TRUE(made);
            ASSERT_TRUE(prototype->FindProperty("End event source", "")->SetString(TplGuid(made->GetSelf())));
        }
        const auto copy = CAnimationTemplate::Play(prototype, s.layer, s.item, nullptr, s.game, "PickAnimEnded");
        ASSERT_TRUE(copy);
        if (c.endsDuringPlay) {
            // Heard in the call; "OnStart" never ran.
            EXPECT_EQ(MfJournal(), (Lines{"PickAnimEnded " + copy->GetName()}));
        } else {
            EXPECT_EQ(MfJournal(), (Lines{"OnStart_Note"}));
            const auto copyClock = TplChildAs<CTimer>(copy->GetObjectSelf(), "Clock");
            ASSERT_TRUE(copyClock);
            // The prototype's timer is not the copy's end source.
            TplChildAs<CTimer>(prototype->GetObjectSelf(), "Clock")->StopTimer();
            EXPECT_EQ(MfJournal().size(), 1u);
            copyClock->StopTimer();
            EXPECT_EQ(MfJournal(), (Lines{"OnStart_Note", "PickAnimEnded " + copy->GetName()}));
        }
        EXPECT_EQ(s.layer->GetChildCount(), 1u);
        s.EndFrame();
        EXPECT_EQ(s.layer->GetChildCount(), 0u);
    }
}

TEST(AnimationTemplate, AHookWithoutAnAnimatedObjectCopiesNothingUnderIt) {
    STemplateScene s;
    s.Build([](MultiFlightWorld& world) { AddFullTemplate(world); });
    const auto prototype = s.world.Find<CAnimationTemplate>("Anim");
    prototype->SetPosition(vec2{70, 80});
    const auto copy = CAnimationTemplate::Play(prototype, s.layer, nullptr, nullptr, nullptr, "");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetPosition(), (vec2{0, 0}));
    EXPECT_EQ(TplChild(copy->GetObjectSelf(), "Hook")->GetChildCount(), 0u);
    EXPECT_FALSE(copy->GetAnimObj());
    EXPECT_TRUE(s.item->IsVisible());
}

TEST(AnimationTemplate, PlaysWithoutAPrototype) {
    STemplateScene s;
    s.Build([](MultiFlightWorld& world) {
        world.Add<CMfRelay>("Relay");
        AddFullTemplate(world);
    });
    // Nothing at all: no listener or no name.
    EXPECT_FALSE(CAnimationTemplate::Play(nullptr, s.layer, s.item, nullptr, s.game, ""));
    EXPECT_FALSE(CAnimationTemplate::Play(nullptr, s.layer, s.item, nullptr, nullptr, "PickAnimEnded"));
    EXPECT_TRUE(MfJournal().empty());
    EXPECT_TRUE(s.item->IsVisible());
    // A listener hears at once, with an empty pointer: through its own
    // trigger of that name when it has one, else through its function.
    const auto relay = s.world.Find<CMfRelay>("Relay");
    ASSERT_TRUE(relay->ConnectTriggerTo("Finished", s.game, "PickAnimEnded"));
    EXPECT_FALSE(CAnimationTemplate::Play(nullptr, s.layer, s.item, nullptr, relay, "Finished"));
    EXPECT_EQ(MfJournal(), (Lines{"PickAnimEnded (none)"}));
    EXPECT_FALSE(CAnimationTemplate::Play(nullptr, s.layer, s.item, nullptr, s.game, "PickAnimEnded"));
    EXPECT_EQ(MfJournal(), (Lines{"PickAnimEnded (none)", "PickAnimEnded (none)"}));
    EXPECT_FALSE(CTransition::Play(nullptr, s.layer, s.item, s.slot, s.game, "TransitionEnded"));
    EXPECT_EQ(MfJournal().back(), "TransitionEnded (none)");
    EXPECT_EQ(s.layer->GetChildCount(), 0u);

    // A prototype destroyed since it was taken: nothing copied, a warning,
    // and the listener still hears the end.
    const auto prototype = s.world.Find<CAnimationTemplate>("Anim");
    s.world.Loaded()->DestroyObject(prototype->GetObjectSelf());
    MfJournal().clear();
    TestSupport::LogCapture log;
    EXPECT_FALSE(CAnimationTemplate::Play(prototype, s.layer, s.item, nullptr, s.game, "PickAnimEnded"));
    EXPECT_EQ(
        log.Messages('w'),
        (std::vector<std::string>{"Animation template \"Anim\" is gone or has no place to play: nothing copied"}));
    EXPECT_EQ(MfJournal(), (Lines{"PickAnimEnded (none)"}));
    EXPECT_EQ(s.layer->GetChildCount(), 0u);
    EXPECT_TRUE(s.item->IsVisible());
}

TEST(Transition, HooksCopyAndHideTheirObjectsAndTheEndShowsTheTarget) {
    struct SHookCase {
        const char* name;
        bool fromHook;
        bool toHook;
    };
    const SHookCase cases[] = {
        {"Both", true, true}, {"ToOnly", false, true}, {"FromOnly", true, false}, {"None", false, false}};
    for (const SHookCase& c : cases) {
        SCOPED_TRACE(c.name);
        STemplateScene s;
        s.Build([&c](MultiFlightWorld& world) {
            const auto swap = world.Add<CTransition>("Swap");
            if (c.fromHook) world.Link(swap, "From Hook", world.Add<CHierarchyObject2D>("FromHook", swap));
            if (c.toHook) world.Link(swap, "To Hook", world.Add<CHierarchyObject2D>("ToHook", swap));
            world.Link(swap, "End event source", world.Add<CTimer>("Done", swap));
            world.Add<CMfNoteAction>("OnStart_Note", swap);
        });
        const auto prototype = s.world.Find<CTransition>("Swap");
        const auto copy = CTransition::Play(prototype, s.layer, s.item, s.slot, s.game, "TransitionEnded");
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetPositionAbsolute(), (vec2{200, 100}));
        EXPECT_EQ(MfJournal(), (Lines{"OnStart_Note"}));
        EXPECT_EQ(s.item->IsVisible(), !c.fromHook);
        EXPECT_EQ(s.slot->IsVisible(), !c.toHook);
        if (c.fromHook) EXPECT_TRUE(TplChild(TplChild(copy->GetObjectSelf(), "FromHook")->GetObjectSelf(), "Item"));
        if (c.toHook) EXPECT_TRUE(TplChild(TplChild(copy->GetObjectSelf(), "ToHook")->GetObjectSelf(), "Slot"));
        EXPECT_EQ(copy->GetHiddenTarget(), c.toHook ? s.slot : nullptr);
        TplChildAs<CTimer>(copy->GetObjectSelf(), "Done")->StopTimer();
        EXPECT_EQ(MfJournal(), (Lines{"OnStart_Note", "TransitionEnded " + copy->GetName()}));
        EXPECT_EQ(s.game->m_LastTransition, copy);
        // The target is itself again; the source stays hidden.
        EXPECT_TRUE(s.slot->IsVisible());
        EXPECT_EQ(s.item->IsVisible(), !c.fromHook);
        s.EndFrame();
        EXPECT_EQ(s.layer->GetChildCount(), 0u);
    }
}

TEST(Transition, WithoutAnEndSourceItEndsInThePlayCall) {
    STemplateScene s;
    s.Build([](MultiFlightWorld& world) {
        const auto swap = world.Add<CTransition>("Swap");
        world.Link(swap, "To Hook", world.Add<CHierarchyObject2D>("ToHook", swap));
        world.Add<CMfNoteAction>("OnStart_Note", swap);
    });
    const auto copy =
        CTransition::Play(s.world.Find<CTransition>("Swap"), s.layer, s.item, s.slot, s.game, "TransitionEnded");
    ASSERT_TRUE(copy);
    EXPECT_EQ(MfJournal(), (Lines{"TransitionEnded " + copy->GetName()}));
    EXPECT_TRUE(s.slot->IsVisible());
    s.EndFrame();
    EXPECT_EQ(s.layer->GetChildCount(), 0u);
}

}  // namespace
}  // namespace mftest
