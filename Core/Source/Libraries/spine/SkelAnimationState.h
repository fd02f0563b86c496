#pragma once
// Playing animations on a pose: the table of cross-fade durations between
// animations, the entries of each track (current, queued and the one being
// mixed out) and the notifications of starts, ends, completions and events.

#include "Core/Source/Libraries/spine/SkelData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zk::skel {

class CAnimation;
class CSkeleton;

class CMixTable {
public:
    explicit CMixTable(const CSkeletonData& data) : m_Data(data) {}
    // False (nothing set) without both animations.
    bool SetMix(const CAnimation* from, const CAnimation* to, float seconds);
    float GetMix(const CAnimation* from, const CAnimation* to) const;
    const CSkeletonData& Data() const { return m_Data; }
    float m_DefaultMix = 0.0f;

private:
    const CSkeletonData& m_Data;
    std::map<std::pair<const CAnimation*, const CAnimation*>, float> m_Mixes;
};

struct STrackEntry {
    const CAnimation* m_Animation = nullptr;
    bool m_Loop = false;
    float m_Delay = 0.0f;
    float m_Time = 0.0f;
    float m_LastTime = -1.0f;  // -1 until the entry is first applied
    float m_EndTime = 0.0f;    // the animation's duration
    float m_MixTime = 0.0f;
    float m_MixDuration = 0.0f;
    intptr_t m_Owner = 0;  // the caller's word (the engine keeps an action index)
    std::unique_ptr<STrackEntry> m_Next;
    std::unique_ptr<STrackEntry> m_Previous;  // being mixed out
    STrackEntry* Next() const { return m_Next.get(); }
};

enum class ETrackEventKind : uint8_t { Start = 0, End = 1, Complete = 2, Event = 3 };

class CAnimationState {
public:
    // The entry is the one the notification concerns; the event is given for
    // Event notifications, the loop count for Complete ones.
    using TListener = std::function<void(CAnimationState& state, int track, ETrackEventKind kind, STrackEntry& entry,
                                         const SEvent* event, int loopCount)>;

    explicit CAnimationState(const CMixTable& mixes) : m_Mixes(mixes) {}
    ~CAnimationState();
    CAnimationState(const CAnimationState&) = delete;
    CAnimationState& operator=(const CAnimationState&) = delete;

    // Advances every entry; takes queued entries over and ends finished ones.
    void Update(float dt);
    // Poses the skeleton from every track and notifies completions and
    // events; then every applied entry's last time is its time.
    void Apply(CSkeleton& skeleton);
    // Drops the track's queued entries (unnotified), ends the current one
    // and starts the new one.
    STrackEntry* SetAnimation(int track, const CAnimation* animation, bool loop);
    // Queues after the last entry of the track; on an empty track the entry
    // is current at once, without a start notification.
    STrackEntry* AddAnimation(int track, const CAnimation* animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    STrackEntry* GetCurrent(int track) const;
    // One more than the highest track index ever used.
    int TrackCount() const { return static_cast<int>(m_Tracks.size()); }
    const CMixTable& Mixes() const { return m_Mixes; }

    void* m_Owner = nullptr;
    TListener m_Listener;

private:
    std::unique_ptr<STrackEntry> NewEntry(const CAnimation* animation, bool loop) const;
    void SetCurrent(int track, std::unique_ptr<STrackEntry> entry, bool notifyStart);
    void Notify(int track, ETrackEventKind kind, STrackEntry& entry, const SEvent* event, int loopCount);
    void ApplyTrack(CSkeleton& skeleton, int track, STrackEntry& entry);
    void Dispose(std::unique_ptr<STrackEntry> entry);
    void ExpandTo(int track);

    const CMixTable& m_Mixes;
    std::vector<std::unique_ptr<STrackEntry>> m_Tracks;
    // Entries ended inside a notification stay alive until the outermost
    // call returns, so a listener may change the tracks.
    std::vector<std::unique_ptr<STrackEntry>> m_Ended;
    std::vector<const SEvent*> m_Events;
    int m_Depth = 0;
};

}  // namespace zk::skel
