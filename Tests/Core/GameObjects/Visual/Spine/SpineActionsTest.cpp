// The Spine actions and events on a real skeleton: what "OnPlay", "OnEnd"
// and "OnLoop" recorders count for set, looped set and queued animations,
// keyframe events reaching every event child of their name, the events'
// renaming, and tracks resumed from a saved and loaded map.

#include "Core/Source/Libraries/spine/SkelAnimationState.h"
#include "Core/Source/Libraries/spine/SkelPose.h"
#include "Tests/Core/GameObjects/Visual/Spine/SpineWorld.h"
#include "Tests/Support/LogCapture.h"

namespace spinetest {
namespace {

using zk::TestSupport::LogCapture;

class SpineActionsTest : public SpineWorld {
protected:
    // An action of the class on the object, with "play", "end" and "loop"
    // recorders in its three events.
    std::shared_ptr<CSpineBaseAction> AddAction(CHierarchy& map, const std::shared_ptr<CSpineObject>& object,
                                                const std::string& className, const std::string& name,
                                                const visualtest::VWFields& fields) {
        visualtest::VWFields all = fields;
        all.insert(all.begin(), {"Spine Object", RefOf(object->GetObjectSelf())});
        HierarchyObjectPtr made = AddChild(map, map.GetRoot(), className, name, all);
        AddRecorder(map, made, "OnPlay", name + " play");
        AddRecorder(map, made, "OnEnd", name + " end");
        AddRecorder(map, made, "OnLoop", name + " loop");
        return rtti_pointer_cast<CSpineBaseAction>(CHierarchyObject::From(made)->GetSelf());
    }
    static void Run(CSpineObject& object, int steps, float step) {
        for (int i = 0; i < steps; ++i) {
            object.Update(step);
            object.PreRender();
        }
    }
};

TEST_F(SpineActionsTest, RecordersCountPlayEndAndLoopOfEachSequence) {
    struct SCase {
        const char* label;
        const char* className;
        visualtest::VWFields fields;
        size_t plays, ends, loops;
    };
    const SCase cases[] = {
        {"set once", "CSpineSetAnimation", {{"Animation", "walk"}}, 1, 1, 0},
        {"set looped", "CSpineSetAnimation", {{"Animation", "walk"}, {"Loop", "true"}}, 1, 0, 3},
        // Nothing plays on the track: the entry starts at once, unannounced.
        {"add on an empty track", "CSpineAddAnimation", {{"Animation", "walk"}, {"Track", "2"}}, 0, 1, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::shared_ptr<CHierarchy> map = SpineMap();
        std::shared_ptr<CSpineObject> object = AddSpineObject(*map, "hero");
        ASSERT_TRUE(object && object->IsLoaded());
        std::shared_ptr<CSpineBaseAction> action = AddAction(*map, object, c.className, "act", c.fields);
        ASSERT_TRUE(action);
        LogCapture log;
        ASSERT_TRUE(action->FireAction());
        Run(*object, 11, 0.3f);
        EXPECT_EQ(log.Count("act play"), c.plays);
        EXPECT_EQ(log.Count("act end"), c.ends);
        EXPECT_EQ(log.Count("act loop"), c.loops);
    }
}

TEST_F(SpineActionsTest, ReplacingAnEntryEndsItsActionAndQueueingOnALoopIsRefused) {
    std::shared_ptr<CHierarchy> map = SpineMap();
    std::shared_ptr<CSpineObject> object = AddSpineObject(*map, "hero");
    ASSERT_TRUE(object);
    auto first = AddAction(*map, object, "CSpineSetAnimation", "first", {{"Animation", "walk"}, {"Loop", "true"}});
    auto second = AddAction(*map, object, "CSpineSetAnimation", "second", {{"Animation", "idle"}});
    auto queued = AddAction(*map, object, "CSpineAddAnimation", "queued", {{"Animation", "wave"}});
    auto badSkin = AddAction(*map, object, "CSpineSetSkin", "skin", {{"Skin", "missing"}});
    LogCapture log;
    ASSERT_TRUE(first->FireAction());
    EXPECT_FALSE(queued->FireAction()) << "the track is recorded as looping";
    ASSERT_TRUE(second->FireAction());
    EXPECT_EQ(log.Count("first end"), 1u);
    EXPECT_EQ(log.Count("second play"), 1u);
    EXPECT_FALSE(badSkin->FireAction());
    EXPECT_EQ(object->GetLastAnimations(), std::vector<std::string>{"idle"});
    EXPECT_EQ(object->GetLoopAnimations(), std::vector<std::string>{""});
}

TEST_F(SpineActionsTest, ASetOverQueuedEntriesDropsThemUnannouncedAndFreesTheirIndices) {
    std::shared_ptr<CHierarchy> map = SpineMap();
    std::shared_ptr<CSpineObject> object = AddSpineObject(*map, "hero");
    ASSERT_TRUE(object);
    auto first = AddAction(*map, object, "CSpineSetAnimation", "first", {{"Animation", "walk"}});
    auto queued = AddAction(*map, object, "CSpineAddAnimation", "queued", {{"Animation", "wave"}, {"Delay", "0.5"}});
    auto last = AddAction(*map, object, "CSpineSetAnimation", "last", {{"Animation", "idle"}});
    LogCapture log;
    ASSERT_TRUE(first->FireAction());
    ASSERT_TRUE(queued->FireAction());
    EXPECT_EQ(object->GetActionIndices().size(), 2u);
    ASSERT_TRUE(last->FireAction());
    EXPECT_EQ(log.Count("first end"), 1u);
    EXPECT_EQ(log.Count("queued play"), 0u);
    EXPECT_EQ(log.Count("queued end"), 0u) << "dropped entries are not ended";
    ASSERT_EQ(object->GetActionIndices().size(), 1u) << "nor do they keep registry entries";
    EXPECT_EQ(object->GetAction(1), last);
    EXPECT_EQ(object->GetState()->GetCurrent(0)->m_Owner, 1);
}

TEST_F(SpineActionsTest, KeyframeEventsFireEveryEventChildOfTheirNameInOrder) {
    std::shared_ptr<CHierarchy> map = SpineMap();
    std::shared_ptr<CSpineObject> object = AddSpineObject(*map, "hero");
    ASSERT_TRUE(object);
    HierarchyObjectPtr group = map->CreateObject("CHierarchyObject", "Events", object->GetObjectSelf());
    for (const char* name : {"A", "B"}) {
        HierarchyObjectPtr event = AddChild(*map, group, "CSpineEvent", name, {{"Event Name", "step"}});
        AddRecorder(*map, event, "Actions", std::string("heard ") + name);
    }
    HierarchyObjectPtr other = AddChild(*map, group, "CSpineEvent", "C", {{"Event Name", "jump"}});
    AddRecorder(*map, other, "Actions", "heard C");
    LogCapture log;
    ASSERT_TRUE(object->PlayAnimation(0, "idle", false, nullptr));
    Run(*object, 2, 0.3f);
    std::vector<std::string> all;
    for (const auto& entry : log.Entries())
        if (entry.message.rfind("heard", 0) == 0) all.push_back(entry.message);
    EXPECT_EQ(all, (std::vector<std::string>{"heard A", "heard B"}));
}

TEST_F(SpineActionsTest, EventsTakeTheirEventNameAsTheirName) {
    std::shared_ptr<CHierarchy> map = SpineMap();
    HierarchyObjectPtr event = AddChild(*map, map->GetRoot(), "CSpineEvent", "event", {{"Event Name", "footstep"}});
    EXPECT_EQ(CHierarchyObject::From(event)->GetName(), "footstep");
    visualtest::VWSetField(*CHierarchyObject::From(event), "Event Name", "");
    EXPECT_EQ(CHierarchyObject::From(event)->GetName(), "footstep") << "an empty name keeps the old one";
}

TEST_F(SpineActionsTest, ASavedGameResumesLoopsAndShowsFinishedOneShotsAtTheirEnd) {
    // The binary twin and the map file alike.
    for (bool fromMapFile : {false, true}) {
        SCOPED_TRACE(fromMapFile ? "map file" : "binary twin");
        std::shared_ptr<CHierarchy> map = SpineMap();
        std::shared_ptr<CSpineObject> object = AddSpineObject(*map, "hero");
        ASSERT_TRUE(object);
        HierarchyObjectPtr group = map->CreateObject("CHierarchyObject", "Events", object->GetObjectSelf());
        HierarchyObjectPtr event = AddChild(*map, group, "CSpineEvent", "step", {{"Event Name", "step"}});
        AddRecorder(*map, event, "Actions", "stepped");
        auto looping = AddAction(*map, object, "CSpineSetAnimation", "looping",
                                 {{"Animation", "walk"}, {"Track", "1"}, {"Loop", "true"}});
        auto once = AddAction(*map, object, "CSpineSetAnimation", "once", {{"Animation", "idle"}});
        ASSERT_TRUE(looping->FireAction());
        ASSERT_TRUE(once->FireAction());
        Run(*object, 5, 0.3f);
        EXPECT_EQ(object->GetLoopAnimations(), (std::vector<std::string>{"", "walk"}));
        EXPECT_EQ(object->GetLastAnimations(), (std::vector<std::string>{"idle", ""}));

        LogCapture log;
        std::shared_ptr<CHierarchy> loaded = WriteAndLoad(map, "spine.morlmap", fromMapFile);
        std::shared_ptr<CSpineObject> back = Find<CSpineObject>(loaded, "hero");
        ASSERT_TRUE(back && back->IsLoaded());
        skel::STrackEntry* loop = back->GetState()->GetCurrent(1);
        ASSERT_NE(loop, nullptr);
        EXPECT_TRUE(loop->m_Loop);
        EXPECT_FLOAT_EQ(loop->m_Time, 0.0f) << "the loop starts again";
        EXPECT_NEAR(back->GetSkeleton()->Bones()[1].m_Rotation, 0.0f, 1e-3f) << "walk's first frame";
        skel::STrackEntry* final = back->GetState()->GetCurrent(0);
        ASSERT_NE(final, nullptr);
        EXPECT_FLOAT_EQ(final->m_Time, final->m_EndTime);
        EXPECT_EQ(log.Count("stepped"), 0u) << "a finished one-shot fires no events";
        EXPECT_EQ(log.Count("once play"), 0u);
        EXPECT_EQ(log.Count("looping play"), 0u) << "restored entries are not announced";
        // The loop's action still hears its loops after the load.
        Run(*back, 8, 0.3f);
        EXPECT_EQ(log.Count("looping loop"), 2u);
        EXPECT_EQ(log.Count("stepped"), 0u);
    }
}

}  // namespace
}  // namespace spinetest
