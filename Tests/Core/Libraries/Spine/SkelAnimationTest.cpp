// Timelines and the animation state: curve shapes, the short way round for
// rotations, every timeline kind on a pose, and notification sequences
// recorded through the listener (sets, queues with delays, mixes, loops,
// events across a loop's end).

#include "Core/Source/Libraries/spine/SkelAnimation.h"
#include "Core/Source/Libraries/spine/SkelAnimationState.h"
#include "Core/Source/Libraries/spine/SkelData.h"
#include "Core/Source/Libraries/spine/SkelPose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zk::skel;

// A skeleton of one bone and one slot, and animations made in code.
struct SAnimWorld {
    SAnimWorld() {
        m_Data.m_Bones.push_back({.m_Name = "root"});
        m_Data.m_Slots.push_back({.m_Name = "slot", .m_AttachmentName = "gem"});
        m_Data.m_Slots.push_back({.m_Name = "other"});
        auto skin = std::make_unique<CSkin>("default");
        skin->AddAttachment(0, "gem", std::make_unique<CBoundingBoxAttachment>("gem"));
        auto mesh = std::make_unique<CMeshAttachment>("cloth");
        mesh->m_Vertices = {0, 0, 0, 0};
        m_Mesh = mesh.get();
        skin->AddAttachment(0, "cloth", std::move(mesh));
        m_Data.m_DefaultSkin = skin.get();
        m_Data.m_Skins.push_back(std::move(skin));
        m_Data.m_Events.push_back(std::make_unique<SEventData>(SEventData{.m_Name = "step"}));
    }
    // An animation holding the bone at x for the duration.
    const CAnimation* Hold(const std::string& name, float x, float duration) {
        auto translate = std::make_unique<CTranslateTimeline>(2, 0);
        translate->SetFrame(0, 0.0f, x, 0.0f);
        translate->SetFrame(1, duration, x, 0.0f);
        std::vector<std::unique_ptr<CTimeline>> timelines;
        timelines.push_back(std::move(translate));
        return Add(name, std::move(timelines), duration);
    }
    const CAnimation* Add(const std::string& name, std::vector<std::unique_ptr<CTimeline>> timelines, float duration) {
        m_Data.m_Animations.push_back(std::make_unique<CAnimation>(name, std::move(timelines), duration));
        return m_Data.m_Animations.back().get();
    }
    CSkeletonData m_Data;
    CMeshAttachment* m_Mesh = nullptr;
};

float TranslatedAt(const CTranslateTimeline& timeline, float time) {
    CSkeletonData data;
    data.m_Bones.push_back({.m_Name = "root"});
    CSkeleton skeleton(data);
    timeline.Apply(skeleton, -1.0f, time, nullptr, 1.0f);
    return skeleton.Bones()[0].m_X;
}

TEST(SkelAnimationTest, LinearSteppedAndBezierCurves) {
    CTranslateTimeline timeline(3, 0);
    timeline.SetFrame(0, 0.5f, 0.0f, 0.0f);
    timeline.SetFrame(1, 1.5f, 10.0f, 0.0f);
    timeline.SetFrame(2, 2.5f, 20.0f, 0.0f);
    EXPECT_FLOAT_EQ(TranslatedAt(timeline, 0.25f), 0.0f);  // before the first frame: untouched
    EXPECT_FLOAT_EQ(TranslatedAt(timeline, 1.0f), 5.0f);
    EXPECT_FLOAT_EQ(TranslatedAt(timeline, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(TranslatedAt(timeline, 9.0f), 20.0f);
    timeline.SetStepped(0);
    EXPECT_FLOAT_EQ(TranslatedAt(timeline, 1.4f), 0.0f);
    EXPECT_FLOAT_EQ(TranslatedAt(timeline, 1.5f), 10.0f);
    // The ease curve (0.25, 0.1, 0.25, 1): y 0.8024 halfway, 0.4085 a
    // quarter in.
    timeline.SetBezier(0, 0.25f, 0.1f, 0.25f, 1.0f);
    EXPECT_NEAR(TranslatedAt(timeline, 1.0f), 8.0240f, 1e-3f);
    EXPECT_NEAR(TranslatedAt(timeline, 0.75f), 4.0851f, 1e-3f);
    EXPECT_EQ(timeline.CurveType(0), ECurveType::Bezier);
    EXPECT_FLOAT_EQ(timeline.Duration(), 2.5f);
}

TEST(SkelAnimationTest, RotationTakesTheShortWayThroughZero) {
    CSkeletonData data;
    data.m_Bones.push_back({.m_Name = "root"});
    CSkeleton skeleton(data);
    CRotateTimeline timeline(2, 0);
    timeline.SetFrame(0, 0.0f, 350.0f);
    timeline.SetFrame(1, 1.0f, 10.0f);
    const float expected[][2] = {{0.0f, -10.0f}, {0.25f, -5.0f}, {0.5f, 0.0f}, {0.75f, 5.0f}, {1.0f, 10.0f}};
    for (const auto& [time, angle] : expected) {
        skeleton.SetToSetupPose();
        timeline.Apply(skeleton, -1.0f, time, nullptr, 1.0f);
        EXPECT_NEAR(WrapDegrees(skeleton.Bones()[0].m_Rotation), angle, 1e-4f) << time;
    }
    // Half mixed from the setup rotation, along the short way too.
    skeleton.SetToSetupPose();
    timeline.Apply(skeleton, -1.0f, 0.0f, nullptr, 0.5f);
    EXPECT_NEAR(skeleton.Bones()[0].m_Rotation, -5.0f, 1e-4f);
}

TEST(SkelAnimationTest, EveryTimelineKindOnAPose) {
    SAnimWorld world;
    CSkeleton skeleton(world.m_Data);
    CSlot& slot = skeleton.Slots()[0];
    CColorTimeline color(2, 0);
    color.SetFrame(0, 0.0f, {1, 1, 1, 1});
    color.SetFrame(1, 1.0f, {0, 0, 0, 0});
    color.Apply(skeleton, -1, 0.5f, nullptr, 1.0f);
    EXPECT_FLOAT_EQ(slot.m_Color.m_R, 0.5f);
    EXPECT_FLOAT_EQ(slot.m_Color.m_A, 0.5f);

    CAttachmentTimeline attachment(2, 0);
    attachment.SetFrame(0, 0.0f, "cloth");
    attachment.SetFrame(1, 0.5f, "");
    attachment.Apply(skeleton, -1, 0.25f, nullptr, 1.0f);
    EXPECT_EQ(slot.Attachment(), world.m_Mesh);
    CDeformTimeline deform(2, 0, world.m_Mesh);
    deform.SetFrame(0, 0.0f, {2, 2, 2, 2});
    deform.SetFrame(1, 1.0f, {4, 4, 4, 4});
    deform.Apply(skeleton, -1, 0.5f, nullptr, 1.0f);
    EXPECT_EQ(slot.m_Deform, (std::vector<float>{3, 3, 3, 3}));
    attachment.Apply(skeleton, -1, 0.75f, nullptr, 1.0f);
    EXPECT_EQ(slot.Attachment(), nullptr);
    EXPECT_TRUE(slot.m_Deform.empty());
    deform.Apply(skeleton, -1, 0.5f, nullptr, 1.0f);  // not shown: no deform
    EXPECT_TRUE(slot.m_Deform.empty());

    CFlipTimeline flip(1, 0, true);
    flip.SetFrame(0, 0.25f, true);
    flip.Apply(skeleton, -1, 0.1f, nullptr, 1.0f);
    EXPECT_FALSE(skeleton.Bones()[0].m_FlipX);
    flip.Apply(skeleton, -1, 0.3f, nullptr, 1.0f);
    EXPECT_TRUE(skeleton.Bones()[0].m_FlipX);

    CDrawOrderTimeline order(2);
    order.SetFrame(0, 0.5f, {1, 0});
    order.SetFrame(1, 0.8f, {});
    order.Apply(skeleton, -1, 0.6f, nullptr, 1.0f);
    EXPECT_EQ(skeleton.DrawOrder()[0], &skeleton.Slots()[1]);
    order.Apply(skeleton, -1, 0.9f, nullptr, 1.0f);
    EXPECT_EQ(skeleton.DrawOrder()[0], &skeleton.Slots()[0]);
}

TEST(SkelAnimationTest, IkTimelinesMixAndBend) {
    CSkeletonData data;
    data.m_Bones.push_back({.m_Name = "arm"});
    data.m_Bones.push_back({.m_Name = "target", .m_X = 1.0f});
    data.m_IkConstraints.push_back({.m_Name = "aim", .m_Bones = {0}, .m_Target = 1});
    CSkeleton skeleton(data);
    CIkTimeline timeline(2, 0);
    timeline.SetFrame(0, 0.0f, 1.0f, -1);
    timeline.SetFrame(1, 1.0f, 0.0f, 1);
    timeline.Apply(skeleton, -1, 0.5f, nullptr, 1.0f);
    EXPECT_FLOAT_EQ(skeleton.IkConstraints()[0].m_Mix, 0.5f);
    EXPECT_EQ(skeleton.IkConstraints()[0].m_BendDirection, -1);
}

// Records the notifications as "kind:animation", checking that the track's
// current entry is the entry notified (the ending one while it ends).
struct SStateRecorder {
    explicit SStateRecorder(CAnimationState& state) {
        state.m_Listener = [this](CAnimationState& s, int track, ETrackEventKind kind, STrackEntry& entry,
                                  const SEvent* event, int loops) {
            static const char* const kKinds[] = {"start", "end", "complete", "event"};
            std::string line = std::string(kKinds[static_cast<int>(kind)]) + ":" + entry.m_Animation->Name();
            if (kind == ETrackEventKind::Complete) line += " " + std::to_string(loops);
            if (kind == ETrackEventKind::Event)
                line += " " + event->m_Data->m_Name + "@" + std::to_string(event->m_Time).substr(0, 3);
            if (s.GetCurrent(track) != &entry) line += " (not current)";
            m_Lines.push_back(line);
        };
    }
    std::vector<std::string> Take() { return std::exchange(m_Lines, {}); }
    std::vector<std::string> m_Lines;
};

using TLines = std::vector<std::string>;

TEST(SkelAnimationTest, SetOverARunningEntryWithAndWithoutMix) {
    SAnimWorld world;
    const CAnimation* a = world.Hold("a", 10.0f, 1.0f);
    const CAnimation* b = world.Hold("b", 20.0f, 1.0f);
    CMixTable mixes(world.m_Data);
    CSkeleton skeleton(world.m_Data);
    CAnimationState state(mixes);
    SStateRecorder recorder(state);
    STrackEntry* first = state.SetAnimation(0, a, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_LastTime, -1.0f);
    EXPECT_EQ(first->m_EndTime, 1.0f);
    EXPECT_EQ(recorder.Take(), (TLines{"start:a"}));
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].m_X, 10.0f);
    state.SetAnimation(0, b, true);
    EXPECT_EQ(recorder.Take(), (TLines{"end:a", "start:b"}));
    EXPECT_EQ(state.GetCurrent(0)->m_Previous, nullptr);

    EXPECT_TRUE(mixes.SetMix(b, a, 0.5f));
    EXPECT_FALSE(mixes.SetMix(b, nullptr, 0.5f));
    state.SetAnimation(0, a, true);
    EXPECT_EQ(recorder.Take(), (TLines{"end:b", "start:a"}));
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].m_X, 15.0f);  // halfway through the cross-fade
    state.Update(0.3f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].m_X, 10.0f);
    EXPECT_EQ(state.GetCurrent(0)->m_Previous, nullptr);
}

TEST(SkelAnimationTest, QueuedEntriesWithZeroAndPositiveDelays) {
    SAnimWorld world;
    const CAnimation* a = world.Hold("a", 1.0f, 1.0f);
    const CAnimation* b = world.Hold("b", 2.0f, 1.0f);
    CMixTable mixes(world.m_Data);
    mixes.SetMix(a, b, 0.25f);
    CSkeleton skeleton(world.m_Data);
    CAnimationState state(mixes);
    SStateRecorder recorder(state);
    // On an empty track the entry is current at once, without a start.
    STrackEntry* current = state.AddAnimation(0, a, false, 0.0f);
    EXPECT_EQ(state.GetCurrent(0), current);
    EXPECT_TRUE(recorder.Take().empty());
    // Delay 0: the previous entry's end minus the mix.
    STrackEntry* next = state.AddAnimation(0, b, false, 0.0f);
    EXPECT_FLOAT_EQ(next->m_Delay, 0.75f);
    EXPECT_EQ(current->Next(), next);
    const float steps[] = {0.5f, 0.5f, 0.1f};
    for (float dt : steps) {
        state.Update(dt);
        state.Apply(skeleton);
    }
    EXPECT_EQ(recorder.Take(), (TLines{"complete:a 1", "end:a", "start:b"}));
    // The overshoot past the delay carries over: 1.0 - 0.75, then the step.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->m_Time, 0.25f);
    EXPECT_EQ(state.GetCurrent(0)->m_MixDuration, 0.25f);

    CAnimationState delayed(mixes);
    SStateRecorder delayedRecorder(delayed);
    delayed.SetAnimation(1, a, true);
    STrackEntry* later = delayed.AddAnimation(1, b, false, 0.4f);
    EXPECT_FLOAT_EQ(later->m_Delay, 0.4f);
    delayed.Update(0.5f);
    delayed.Apply(skeleton);
    EXPECT_EQ(delayed.GetCurrent(1)->m_Animation, a);
    delayed.Update(0.1f);
    EXPECT_EQ(delayed.GetCurrent(1), later);
    EXPECT_FLOAT_EQ(later->m_Time, 0.1f);
    EXPECT_EQ(delayedRecorder.Take(), (TLines{"start:a", "end:a", "start:b"}));
    EXPECT_EQ(delayed.TrackCount(), 2);
    EXPECT_EQ(delayed.GetCurrent(0), nullptr);
    EXPECT_EQ(delayed.GetCurrent(7), nullptr);
}

TEST(SkelAnimationTest, OneShotsEndOneUpdateAfterTheirEnd) {
    SAnimWorld world;
    const CAnimation* a = world.Hold("a", 1.0f, 1.0f);
    CMixTable mixes(world.m_Data);
    CSkeleton skeleton(world.m_Data);
    CAnimationState state(mixes);
    SStateRecorder recorder(state);
    state.SetAnimation(0, a, false);
    state.Update(1.5f);
    state.Apply(skeleton);
    EXPECT_EQ(recorder.Take(), (TLines{"start:a", "complete:a 1"}));
    EXPECT_NE(state.GetCurrent(0), nullptr);
    state.Update(0.1f);
    EXPECT_EQ(recorder.Take(), (TLines{"end:a"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(SkelAnimationTest, LoopsCompleteEachRoundAndEventsWrap) {
    SAnimWorld world;
    auto events = std::make_unique<CEventTimeline>(2);
    events->SetFrame(0, std::make_unique<SEvent>(SEvent{.m_Data = world.m_Data.m_Events[0].get(), .m_Time = 0.0f}));
    events->SetFrame(1, std::make_unique<SEvent>(SEvent{.m_Data = world.m_Data.m_Events[0].get(), .m_Time = 0.9f}));
    std::vector<std::unique_ptr<CTimeline>> timelines;
    timelines.push_back(std::move(events));
    const CAnimation* a = world.Add("a", std::move(timelines), 1.0f);
    CMixTable mixes(world.m_Data);
    CSkeleton skeleton(world.m_Data);
    CAnimationState state(mixes);
    SStateRecorder recorder(state);
    state.SetAnimation(0, a, true);
    state.Apply(skeleton);
    for (int step = 0; step < 6; ++step) {
        state.Update(0.5f);
        state.Apply(skeleton);
    }
    EXPECT_EQ(recorder.Take(), (TLines{"start:a", "event:a step@0.0", "event:a step@0.9", "event:a step@0.0",
                                       "complete:a 1", "event:a step@0.9", "event:a step@0.0", "complete:a 2",
                                       "event:a step@0.9", "event:a step@0.0", "complete:a 3"}));
}

TEST(SkelAnimationTest, SetOverQueuedEntriesAndClearing) {
    SAnimWorld world;
    const CAnimation* a = world.Hold("a", 1.0f, 1.0f);
    const CAnimation* b = world.Hold("b", 2.0f, 1.0f);
    const CAnimation* c = world.Hold("c", 3.0f, 1.0f);
    CMixTable mixes(world.m_Data);
    CAnimationState state(mixes);
    SStateRecorder recorder(state);
    state.SetAnimation(0, a, true);
    state.AddAnimation(0, b, false, 0.0f);
    state.AddAnimation(0, c, false, 0.0f);
    STrackEntry* d = state.SetAnimation(0, c, true);
    // The queued entries go without a word.
    EXPECT_EQ(recorder.Take(), (TLines{"start:a", "end:a", "start:c"}));
    EXPECT_EQ(d->Next(), nullptr);
    state.ClearTrack(0);
    EXPECT_EQ(recorder.Take(), (TLines{"end:c"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.SetAnimation(0, nullptr, true), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, a, true), nullptr);
}

TEST(SkelAnimationTest, AListenerMayChangeTheTrack) {
    SAnimWorld world;
    const CAnimation* a = world.Hold("a", 1.0f, 1.0f);
    const CAnimation* b = world.Hold("b", 2.0f, 1.0f);
    CMixTable mixes(world.m_Data);
    CSkeleton skeleton(world.m_Data);
    CAnimationState state(mixes);
    std::vector<std::string> seen;
    state.m_Listener = [&](CAnimationState& s, int track, ETrackEventKind kind, STrackEntry& entry, const SEvent*,
                           int) {
        seen.push_back(entry.m_Animation->Name() + std::to_string(static_cast<int>(kind)));
        if (kind == ETrackEventKind::Complete && entry.m_Animation == a) s.SetAnimation(track, b, false);
    };
    state.SetAnimation(0, a, false);
    state.Update(1.0f);
    state.Apply(skeleton);
    state.Update(0.1f);
    state.Apply(skeleton);
    EXPECT_EQ(seen, (std::vector<std::string>{"a0", "a2", "a1", "b0"}));
    EXPECT_EQ(state.GetCurrent(0)->m_Animation, b);
    EXPECT_FLOAT_EQ(skeleton.Bones()[0].m_X, 2.0f);
}

}  // namespace
