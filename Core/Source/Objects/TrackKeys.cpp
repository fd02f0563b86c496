// The track's keys in either form (key objects or the key store): access by
// index, ordering, the segment search, and the value at a time blended
// between two keys.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/KeyInterpolation.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Objects/TrackData.h"
#include "Core/Source/RTTI/Property.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// The blended value of segment index over numeric key objects. The blend
// reads at most the keys index - 1 to index + 2 (it repeats the end values
// itself), so only those are gathered.
template <class T, class Read>
bool BlendKeyObjects(const std::vector<CKey*>& keys, int32_t index, int32_t mode, float progress, Read read, T& out) {
    const size_t at = static_cast<size_t>(index);
    const size_t first = at > 0 ? at - 1 : 0;
    const size_t last = std::min(keys.size() - 1, at + 2);
    T window[4];
    for (size_t k = first; k <= last; ++k)
        if (!read(*keys[k], window[k - first])) return false;
    return InterpolateKeyValues(window, last - first + 1, static_cast<int32_t>(at - first), mode, progress, out);
}

template <class T, class Read, class Write>
void ApplyNumeric(const std::vector<CKey*>& keys, int32_t index, int32_t mode, float progress, Read read, Write write) {
    T value{};
    if (progress == 0.0f ? read(*keys[static_cast<size_t>(index)], value)
                         : BlendKeyObjects(keys, index, mode, progress, read, value))
        write(value);
}

// Time order. Equal times keep the order of the track's children, which is
// the order the keys were authored and saved in (a key is added at time 0
// and gets its own time afterwards, so the list's own order cannot keep
// it). The list holds exactly the track's children of that class.
template <class T>
void OrderByTime(std::vector<T*>& list, const std::vector<CHierarchyObject*>& children) {
    const CTypeInfo* type = T::GetStaticTypeInfo().get();
    list.clear();
    for (CHierarchyObject* child : children)
        if (child->IsKindOf(type)) list.push_back(static_cast<T*>(child));
    std::stable_sort(list.begin(), list.end(),
                     [](const T* a, const T* b) { return a->GetTimeOffset() < b->GetTimeOffset(); });
}

// Bools and strings hold or switch: the value of the chosen key.
template <class T, class Read, class Write>
void ApplyHeld(const std::vector<CKey*>& keys, int32_t index, int32_t mode, float progress, Read read, Write write) {
    size_t chosen = static_cast<size_t>(index);
    if (progress != 0.0f && !SelectHeldKeyValue(keys.size(), index, mode, progress, chosen)) return;
    T value{};
    if (read(*keys[chosen], value)) write(value);
}

}  // namespace

// Access by index.

std::shared_ptr<CAction> CTrack::GetAction(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Actions.size()) return std::shared_ptr<CAction>();
    return rtti_pointer_cast<CAction>(m_Actions[static_cast<size_t>(index)]->GetSelf());
}

std::shared_ptr<CAction> CTrack::GetLastAction() {
    return m_Actions.empty() ? std::shared_ptr<CAction>() : rtti_pointer_cast<CAction>(m_Actions.back()->GetSelf());
}

int32_t CTrack::GetKeyCount() { return m_KeyData ? m_KeyData->GetCount() : static_cast<int32_t>(m_Keys.size()); }

CKey* CTrack::KeyAt(int32_t index) {
    SortIfDirty();
    if (index < 0 || static_cast<size_t>(index) >= m_Keys.size()) return nullptr;
    return m_Keys[static_cast<size_t>(index)];
}

std::shared_ptr<CKey> CTrack::GetKey(int32_t index) {
    if (m_KeyData) return std::shared_ptr<CKey>();
    CKey* key = KeyAt(index);
    return key ? rtti_pointer_cast<CKey>(key->GetSelf()) : std::shared_ptr<CKey>();
}

bool CTrack::ReadKeyTime(int32_t index, float& out) {
    if (m_KeyData) return m_KeyData->GetTime(index, out);
    CKey* key = KeyAt(index);
    if (!key) return false;
    out = key->GetTimeOffset();
    return true;
}

bool CTrack::GetKeyTime(int32_t index, float& out) { return ReadKeyTime(index, out); }

bool CTrack::SetKeyTime(int32_t index, float time) {
    if (m_KeyData) return m_KeyData->SetTime(index, time);
    CKey* key = KeyAt(index);
    if (!key) return false;
    // The key reports the change, which sorts this track unless sorting is
    // suspended.
    key->SetTimeOffset(time);
    return true;
}

bool CTrack::GetKeyBlendMode(int32_t index, int32_t& out) {
    if (m_KeyData) return m_KeyData->GetBlendMode(index, out);
    CKey* key = KeyAt(index);
    if (!key) return false;
    out = key->GetBlendMode();
    return true;
}

bool CTrack::GetKeyString(int32_t index, std::string& out) {
    if (m_KeyData) return m_KeyData->GetString(index, out);
    CKey* key = KeyAt(index);
    return key && key->TryGetString(out);
}

bool CTrack::GetKeyVec3(int32_t index, vec3& out) {
    if (m_KeyData) return m_KeyData->GetVec3(index, out);
    CKey* key = KeyAt(index);
    return key && key->TryGetVec3(out);
}

bool CTrack::GetKeyVec2(int32_t index, vec2& out) {
    if (m_KeyData) return m_KeyData->GetVec2(index, out);
    CKey* key = KeyAt(index);
    return key && key->TryGetVec2(out);
}

bool CTrack::GetKeyColor(int32_t index, color& out) {
    if (m_KeyData) return m_KeyData->GetColor(index, out);
    CKey* key = KeyAt(index);
    return key && key->TryGetColor(out);
}

bool CTrack::GetKeyBool(int32_t index, bool& out) {
    if (m_KeyData) return m_KeyData->GetBool(index, out);
    CKey* key = KeyAt(index);
    return key && key->TryGetBool(out);
}

bool CTrack::GetKeyFloat(int32_t index, float& out) {
    if (m_KeyData) return m_KeyData->GetFloat(index, out);
    CKey* key = KeyAt(index);
    return key && key->TryGetFloat(out);
}

bool CTrack::SetKeyString(int32_t index, const std::string& value) {
    return m_KeyData && m_KeyData->SetString(index, value);
}

bool CTrack::SetKeyVec3(int32_t index, const vec3& value) { return m_KeyData && m_KeyData->SetVec3(index, value); }

bool CTrack::SetKeyVec2(int32_t index, const vec2& value) {
    if (m_KeyData) return m_KeyData->SetVec2(index, value);
    CKey* key = KeyAt(index);
    if (!key || !key->IsKindOf(CKeyVec2::GetStaticTypeInfo().get())) return false;
    static_cast<CKeyVec2*>(key)->SetPosition(value);
    return true;
}

bool CTrack::SetKeyColor(int32_t index, const color& value) { return m_KeyData && m_KeyData->SetColor(index, value); }

bool CTrack::SetKeyBool(int32_t index, bool value) { return m_KeyData && m_KeyData->SetBool(index, value); }

bool CTrack::SetKeyFloat(int32_t index, float value) { return m_KeyData && m_KeyData->SetFloat(index, value); }

bool CTrack::KeysEqual(int32_t first, int32_t second) {
    if (m_KeyData) return m_KeyData->ValuesEqual(first, second);
    CKey* a = KeyAt(first);
    CKey* b = KeyAt(second);
    return a && b && a->HasSameValue(*b);
}

// Ordering and search.

void CTrack::Sort() {
    if (!m_AutoSort && !m_KeysDirty) return;
    // Two keys at one time keep their order, so the earlier one holds before
    // that time and the later one from it on.
    if (!m_Keys.empty())
        OrderKeysByTime();
    else
        OrderByTime(m_Actions, m_Children);
    m_KeysDirty = false;
}

void CTrack::OrderKeysByTime() { OrderByTime(m_Keys, m_Children); }

void CTrack::ResumeSort() {
    m_AutoSort = true;
    Sort();
}

int32_t CTrack::FindKeyIndex(float time) {
    SortIfDirty();
    const int32_t count = GetKeyCount();
    if (count <= 1) return count - 1;
    // Read straight from the store's entries or the key objects: this runs
    // for every track in every frame. A key that is not there (a class that
    // counts keys of its own) does not end the segment.
    const std::vector<STrackKeyEntry>* entries = m_KeyData ? &m_KeyData->GetEntries() : nullptr;
    const size_t present = entries ? entries->size() : m_Keys.size();
    for (int32_t i = 1; i < count; ++i) {
        const size_t at = static_cast<size_t>(i);
        if (at >= present) continue;
        const float keyTime = entries ? (*entries)[at].time : m_Keys[at]->GetTimeOffset();
        if (keyTime > time) return i - 1;
    }
    return count - 1;
}

int32_t CTrack::FindActionIndex(float time) {
    SortIfDirty();
    for (size_t i = 0; i < m_Actions.size(); ++i)
        if (time <= m_Actions[i]->GetTimeOffset()) return static_cast<int32_t>(i) - 1;
    return static_cast<int32_t>(m_Actions.size()) - 1;
}

std::shared_ptr<CKey> CTrack::GetNearestKey(float time) {
    SortIfDirty();
    const int32_t index = FindKeyIndex(time);
    if (index < 0) return std::shared_ptr<CKey>();
    float here = 0.0f;
    float next = 0.0f;
    if (ReadKeyTime(index, here) && ReadKeyTime(index + 1, next) && std::fabs(next - time) < std::fabs(here - time))
        return GetKey(index + 1);
    return GetKey(index);
}

float CTrack::GetDuration() {
    SortIfDirty();
    const int32_t count = GetKeyCount();
    float last = 0.0f;
    if (count > 0) return ReadKeyTime(count - 1, last) ? last : 0.0f;
    // The last action to start, not necessarily the last to end.
    if (!m_Actions.empty()) return m_Actions.back()->GetTimeOffset() + m_Actions.back()->GetDuration();
    return 0.0f;
}

// Values.

void CTrack::Evaluate(float time) {
    const int32_t count = GetKeyCount();
    if (count <= 0) return;
    if (count == 1) {
        ApplyKey(0, 0.0f);
        return;
    }
    const int32_t index = FindKeyIndex(time);
    if (index + 1 == count) {
        ApplyKey(count - 1, 0.0f);
        return;
    }
    float start = 0.0f;
    float end = 0.0f;
    if (!ReadKeyTime(index, start) || !ReadKeyTime(index + 1, end)) return;
    float progress = end - start > 0.0f ? 1.0f - (end - time) / (end - start) : 0.0f;
    // No upper clamp: the segment search keeps the time below the next key.
    if (progress < 0.0f) progress = 0.0f;
    ApplyKey(index, progress);
}

void CTrack::ApplyKey(int32_t index, float progress) {
    std::shared_ptr<IProperty> property = GetTargetProperty();
    if (!property) return;
    if (m_KeyData) {
        m_KeyData->Apply(*property, index, progress);
        return;
    }
    ApplyKeyObjects(*property, index, progress);
}

void CTrack::ApplyKeyObjects(IProperty& property, int32_t index, float progress) {
    int32_t mode = 0;
    if (!GetKeyBlendMode(index, mode)) return;
    const std::vector<CKey*>& keys = m_Keys;
    switch (GetPropertyValueType(property)) {
        case 3:
            ApplyNumeric<float>(
                keys, index, mode, progress, [](const CKey& k, float& v) { return k.TryGetFloat(v); },
                [&](float v) { property.SetFloat(v); });
            break;
        case 8:
            ApplyNumeric<vec2>(
                keys, index, mode, progress, [](const CKey& k, vec2& v) { return k.TryGetVec2(v); },
                [&](const vec2& v) { property.SetVec2(v); });
            break;
        case 9:
            ApplyNumeric<vec3>(
                keys, index, mode, progress, [](const CKey& k, vec3& v) { return k.TryGetVec3(v); },
                [&](const vec3& v) { property.SetVec3(v); });
            break;
        case 11:
            ApplyNumeric<color>(
                keys, index, mode, progress, [](const CKey& k, color& v) { return k.TryGetColor(v); },
                [&](const color& v) { property.SetColor(v); });
            break;
        case 5:
            ApplyHeld<bool>(
                keys, index, mode, progress, [](const CKey& k, bool& v) { return k.TryGetBool(v); },
                [&](bool v) { property.SetBool(v); });
            break;
        case 6:
            ApplyHeld<std::string>(
                keys, index, mode, progress, [](const CKey& k, std::string& v) { return k.TryGetString(v); },
                [&](const std::string& v) { property.SetString(v); });
            break;
        default:
            break;  // quaternions and other types have no key blending
    }
}

bool CTrack::ReduceKeys() {
    if (m_Keys.empty() && m_Actions.empty()) return true;
    if (m_Keys.size() <= 2) return false;
    OrderKeysByTime();
    m_KeysDirty = false;
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return false;
    // After a deletion the scan stays put: the next key now has the same
    // left neighbour.
    for (size_t i = 1; i + 1 < m_Keys.size();) {
        if (!m_Keys[i]->HasSameValue(*m_Keys[i - 1]) || !m_Keys[i]->HasSameValue(*m_Keys[i + 1])) {
            ++i;
            continue;
        }
        const MORL_GUID guid = *m_Keys[i]->GetGuid();
        const size_t before = m_Keys.size();
        hierarchy->DestroyObject(guid);
        // Not destroyed (not this hierarchy's): passed over.
        if (m_Keys.size() == before) ++i;
    }
    return false;
}

}  // namespace zk
