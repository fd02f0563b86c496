#include "Core/Source/Objects/Track.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Key.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CTrack, CHierarchyObject, 0)

bool CTrack::DeclareFields(const ClassTypeInfoPtr&) { return true; }

std::vector<CKey*> CTrack::GetSortedKeys() const {
    std::vector<CKey*> keys;
    const CTypeInfo* keyType = CKey::GetStaticTypeInfo().get();
    for (CHierarchyObject* child : GetChildren())
        if (child->IsKindOf(keyType)) keys.push_back(static_cast<CKey*>(child));
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CKey* a, const CKey* b) { return a->GetTimeOffset() < b->GetTimeOffset(); });
    return keys;
}

bool CTrack::KeysEqual(const CKey& first, const CKey& second) const { return first.IsValueEqual(second); }

bool CTrack::ReduceKeys() {
    std::vector<CKey*> keys = GetSortedKeys();
    if (keys.empty()) return true;
    if (keys.size() <= 2) return false;
    CHierarchy* hierarchy = GetHierarchyRaw();
    // After a removal the scan stays put: the next key now has the same
    // left neighbour.
    for (size_t i = 1; i + 1 < keys.size();) {
        if (hierarchy && KeysEqual(*keys[i], *keys[i - 1]) && KeysEqual(*keys[i], *keys[i + 1])) {
            const MORL_GUID guid = *keys[i]->GetGuid();
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
            hierarchy->DestroyObject(guid);
            continue;
        }
        ++i;
    }
    return false;
}

}  // namespace zk
