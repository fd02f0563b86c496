#include "Core/Source/Objects/Track.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CTrack, CHierarchyObject, 0)

bool CTrack::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CTrack> fields(type);
    fields.Field("Object", &CTrack::m_Object)
        .Description("Select an object which will have one of its properties animated by this Track.");
    fields.Field("Property", &CTrack::m_Property, kFieldNamedValues)
        .Description("The property which will have its value animated by this Track.");
    return true;
}

std::shared_ptr<IProperty> CTrack::GetTargetProperty() {
    std::shared_ptr<CHierarchyObject> object = m_Object.lock();
    if (!object || m_Property.empty()) return std::shared_ptr<IProperty>();
    // group.name binds in the group; a name alone, or more parts, binds the
    // first part in the unnamed group.
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dot = m_Property.find('.'); dot != std::string::npos; dot = m_Property.find('.', start)) {
        parts.push_back(m_Property.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(m_Property.substr(start));
    if (parts.size() == 2) return object->FindProperty(parts[1], parts[0]);
    return object->FindProperty(parts[0], std::string());
}

std::vector<CKey*> CTrack::GetSortedKeys() const {
    std::vector<CKey*> keys;
    const CTypeInfo* keyType = CKey::GetStaticTypeInfo().get();
    for (CHierarchyObject* child : GetChildren())
        if (child->IsKindOf(keyType)) keys.push_back(static_cast<CKey*>(child));
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CKey* a, const CKey* b) { return a->GetTimeOffset() < b->GetTimeOffset(); });
    return keys;
}

bool CTrack::KeysEqual(const CKey& first, const CKey& second) const { return first.HasSameValue(second); }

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
