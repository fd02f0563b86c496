// The fire-actions track: keys passed in play or seek fire their "OnFire"
// actions, in the order they are passed.

#include "Core/Source/Objects/FireActionsTrack.h"

#include "Core/Source/Objects/Key.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CFireActionsTrack, CTrack, 0)

namespace {
const char* const kFireEvent = "OnFire";
}  // namespace

bool CFireActionsTrack::FireKey(int32_t index) {
    CKey* key = KeyAt(index);
    if (!key) return false;
    // The actions may remove the key (or the track) while they run.
    std::shared_ptr<CRttiClass> held = key->GetSelf();
    key->FireActions(kFireEvent);
    return true;
}

void CFireActionsTrack::Start(float time, bool forward) {
    m_Forward = forward;
    m_CurrentKey = -1;
    m_LocalTime = time;
    m_Playing = true;
}

void CFireActionsTrack::Pause(bool pause) {
    if (GetKeyCount() > 0) m_Playing = !pause;
}

void CFireActionsTrack::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (!m_Playing) return;
    std::shared_ptr<CRttiClass> self = GetSelf();
    if (m_Forward) {
        m_LocalTime += timeStep;
        if (m_CurrentKey < 0) m_CurrentKey = -1;
        int32_t target = -1;
        for (int32_t i = 0; i < GetKeyCount(); ++i) {
            float time = 0.0f;
            if (GetKeyTime(i, time) && time <= m_LocalTime) target = i;
        }
        while (m_CurrentKey < target && FireKey(m_CurrentKey + 1)) ++m_CurrentKey;
        if (m_CurrentKey + 1 == GetKeyCount()) m_Playing = false;
        return;
    }
    m_LocalTime -= timeStep;
    if (m_CurrentKey == -1) m_CurrentKey = GetKeyCount() - 1;
    // The segment search never answers below 0 while there are keys, so
    // the first key does not fire backward.
    const int32_t stop = FindKeyIndex(m_LocalTime);
    while (m_CurrentKey > stop) {
        FireKey(m_CurrentKey);
        --m_CurrentKey;
    }
    if (m_CurrentKey < 0) m_Playing = false;
}

void CFireActionsTrack::SetTime(float time) {
    std::shared_ptr<CRttiClass> self = GetSelf();
    const float from = m_LocalTime;
    if (time >= from) {
        // Both ends included, in key order.
        for (int32_t i = 0; i < GetKeyCount(); ++i) {
            float keyTime = 0.0f;
            if (GetKeyTime(i, keyTime) && keyTime >= from && keyTime <= time) FireKey(i);
        }
    } else {
        const int32_t last = FindKeyIndex(time) + 1;
        for (int32_t i = FindKeyIndex(from); i >= last; --i) FireKey(i);
    }
    m_LocalTime = time;
}

void CFireActionsTrack::FastForwardTo(float time, int32_t) {
    m_Playing = false;
    SetTime(time);
}

void CFireActionsTrack::SnapToEdge(float time) {
    m_Playing = false;
    SetTime(time);
}

void CFireActionsTrack::Sort() {
    if (!m_AutoSort && !m_KeysDirty) return;
    OrderKeysByTime();
    m_KeysDirty = false;
}

float CFireActionsTrack::GetDuration() {
    Sort();
    float last = 0.0f;
    const int32_t count = GetKeyCount();
    return count > 0 && GetKeyTime(count - 1, last) ? last : 0.0f;
}

void CFireActionsTrack::OnLoad() {
    // Nothing to bind: the choice list of "Property" is left alone.
    CHierarchyObject::OnLoad();
}

}  // namespace zk
