// The mix table and the animation state: track entries taking over from
// each other, cross-fades, and the start, end, complete and event
// notifications.

#include "Core/Source/Libraries/spine/SkelAnimationState.h"

#include "Core/Source/Libraries/spine/SkelAnimation.h"
#include "Core/Source/Libraries/spine/SkelPose.h"

#include <algorithm>
#include <cmath>

namespace zk::skel {

namespace {

// Whole rounds of the duration in the time, kept within int (times come
// from data and may be huge).
int SkelRounds(float time, float duration) {
    const double rounds = std::floor(static_cast<double>(time) / static_cast<double>(duration));
    if (!(rounds > 0.0)) return 0;
    return rounds >= 2147483647.0 ? 2147483647 : static_cast<int>(rounds);
}

}  // namespace

bool CMixTable::SetMix(const CAnimation* from, const CAnimation* to, float seconds) {
    if (from == nullptr || to == nullptr) return false;
    m_Mixes[{from, to}] = seconds;
    return true;
}

float CMixTable::GetMix(const CAnimation* from, const CAnimation* to) const {
    const auto found = m_Mixes.find({from, to});
    return found == m_Mixes.end() ? m_DefaultMix : found->second;
}

CAnimationState::~CAnimationState() = default;

std::unique_ptr<STrackEntry> CAnimationState::NewEntry(const CAnimation* animation, bool loop) const {
    auto entry = std::make_unique<STrackEntry>();
    entry->m_Animation = animation;
    entry->m_Loop = loop;
    entry->m_EndTime = animation != nullptr ? animation->Duration() : 0.0f;
    return entry;
}

void CAnimationState::ExpandTo(int track) {
    if (track >= static_cast<int>(m_Tracks.size())) m_Tracks.resize(static_cast<size_t>(track) + 1);
}

void CAnimationState::Notify(int track, ETrackEventKind kind, STrackEntry& entry, const SEvent* event, int loopCount) {
    if (!m_Listener) return;
    ++m_Depth;
    m_Listener(*this, track, kind, entry, event, loopCount);
    --m_Depth;
}

void CAnimationState::Dispose(std::unique_ptr<STrackEntry> entry) {
    if (entry) m_Ended.push_back(std::move(entry));
    if (m_Depth == 0) m_Ended.clear();
}

void CAnimationState::SetCurrent(int track, std::unique_ptr<STrackEntry> entry, bool notifyStart) {
    ExpandTo(track);
    std::unique_ptr<STrackEntry> old = std::move(m_Tracks[static_cast<size_t>(track)]);
    STrackEntry* current = entry.get();
    if (old) {
        // The ending entry is still the track's current one while it ends.
        m_Tracks[static_cast<size_t>(track)] = std::move(old);
        STrackEntry& ending = *m_Tracks[static_cast<size_t>(track)];
        ++m_Depth;
        Notify(track, ETrackEventKind::End, ending, nullptr, 0);
        old = std::move(m_Tracks[static_cast<size_t>(track)]);
        --m_Depth;
        if (old) {
            Dispose(std::move(old->m_Previous));
            current->m_MixDuration = m_Mixes.GetMix(old->m_Animation, current->m_Animation);
            current->m_MixTime = 0.0f;
            if (current->m_MixDuration > 0.0f)
                current->m_Previous = std::move(old);
            else
                Dispose(std::move(old));
        }
    }
    m_Tracks[static_cast<size_t>(track)] = std::move(entry);
    if (notifyStart) {
        ++m_Depth;
        Notify(track, ETrackEventKind::Start, *current, nullptr, 0);
        --m_Depth;
    }
    Dispose(nullptr);
}

STrackEntry* CAnimationState::SetAnimation(int track, const CAnimation* animation, bool loop) {
    if (track < 0 || animation == nullptr) return nullptr;
    ExpandTo(track);
    if (STrackEntry* current = m_Tracks[static_cast<size_t>(track)].get()) {
        // Queued entries go without notification.
        ++m_Depth;
        Dispose(std::move(current->m_Next));
        --m_Depth;
    }
    std::unique_ptr<STrackEntry> entry = NewEntry(animation, loop);
    STrackEntry* made = entry.get();
    ++m_Depth;
    SetCurrent(track, std::move(entry), true);
    --m_Depth;
    Dispose(nullptr);
    return made;
}

STrackEntry* CAnimationState::AddAnimation(int track, const CAnimation* animation, bool loop, float delay) {
    if (track < 0 || animation == nullptr) return nullptr;
    ExpandTo(track);
    std::unique_ptr<STrackEntry> entry = NewEntry(animation, loop);
    STrackEntry* made = entry.get();
    STrackEntry* last = m_Tracks[static_cast<size_t>(track)].get();
    if (last == nullptr) {
        entry->m_Delay = delay;
        m_Tracks[static_cast<size_t>(track)] = std::move(entry);
        return made;
    }
    while (last->m_Next) last = last->m_Next.get();
    if (delay <= 0.0f) delay += last->m_EndTime - m_Mixes.GetMix(last->m_Animation, animation);
    entry->m_Delay = delay;
    last->m_Next = std::move(entry);
    return made;
}

void CAnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(m_Tracks.size()) || !m_Tracks[static_cast<size_t>(track)]) return;
    ++m_Depth;
    STrackEntry& current = *m_Tracks[static_cast<size_t>(track)];
    Notify(track, ETrackEventKind::End, current, nullptr, 0);
    Dispose(std::move(m_Tracks[static_cast<size_t>(track)]));
    --m_Depth;
    Dispose(nullptr);
}

void CAnimationState::ClearTracks() {
    for (int track = 0; track < TrackCount(); ++track) ClearTrack(track);
}

STrackEntry* CAnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(m_Tracks.size())) return nullptr;
    return m_Tracks[static_cast<size_t>(track)].get();
}

void CAnimationState::Update(float dt) {
    ++m_Depth;
    for (int track = 0; track < TrackCount(); ++track) {
        STrackEntry* current = GetCurrent(track);
        if (current == nullptr) continue;
        current->m_Time += dt;
        if (current->m_Previous) {
            current->m_Previous->m_Time += dt;
            current->m_MixTime += dt;
        }
        if (STrackEntry* next = current->m_Next.get()) {
            // The overshoot past the delay carries over into the new entry.
            const float start = current->m_LastTime - next->m_Delay;
            if (start >= 0.0f) {
                next->m_Time = start;
                SetCurrent(track, std::move(current->m_Next), true);
            }
        } else if (!current->m_Loop && current->m_LastTime >= current->m_EndTime) {
            ClearTrack(track);
        }
    }
    --m_Depth;
    Dispose(nullptr);
}

void CAnimationState::Apply(CSkeleton& skeleton) {
    ++m_Depth;
    for (int track = 0; track < TrackCount(); ++track)
        if (STrackEntry* current = GetCurrent(track)) ApplyTrack(skeleton, track, *current);
    --m_Depth;
    Dispose(nullptr);
}

void CAnimationState::ApplyTrack(CSkeleton& skeleton, int track, STrackEntry& entry) {
    const float endTime = entry.m_EndTime, lastTime = entry.m_LastTime;
    float time = entry.m_Time;
    if (!entry.m_Loop && time > endTime) time = endTime;
    m_Events.clear();
    if (STrackEntry* previous = entry.m_Previous.get()) {
        float previousTime = previous->m_Time;
        if (!previous->m_Loop && previousTime > previous->m_EndTime) previousTime = previous->m_EndTime;
        previous->m_Animation->Apply(skeleton, previousTime, previousTime, previous->m_Loop, nullptr);
        float alpha = entry.m_MixDuration > 0.0f ? entry.m_MixTime / entry.m_MixDuration : 1.0f;
        if (alpha >= 1.0f) {
            alpha = 1.0f;
            Dispose(std::move(entry.m_Previous));
        }
        entry.m_Animation->Mix(skeleton, lastTime, time, entry.m_Loop, &m_Events, alpha);
    } else {
        entry.m_Animation->Apply(skeleton, lastTime, time, entry.m_Loop, &m_Events);
    }
    // Notified from a copy: a listener may apply or change the state.
    const std::vector<const SEvent*> events = m_Events;
    for (const SEvent* event : events) Notify(track, ETrackEventKind::Event, entry, event, 0);
    bool complete = false;
    int loops = 0;
    if (endTime <= 0.0f) {
        complete = lastTime < 0.0f;
        loops = 1;
    } else if (entry.m_Loop) {
        loops = SkelRounds(entry.m_Time, endTime);
        complete = loops > SkelRounds(std::max(lastTime, 0.0f), endTime);
    } else {
        complete = lastTime < endTime && entry.m_Time >= endTime;
        loops = SkelRounds(entry.m_Time, endTime);
    }
    if (complete) Notify(track, ETrackEventKind::Complete, entry, nullptr, loops);
    entry.m_LastTime = entry.m_Time;
}

}  // namespace zk::skel
