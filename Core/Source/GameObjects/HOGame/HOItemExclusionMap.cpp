// Building and querying an HO background's exclusion map. The build samples
// the hit tests of the items and of their intersecting objects on a 5-unit
// grid over the screen area of the native resolution, gathers the groups of
// items that share a point, drops the groups that a longer one contains and
// encodes the rest.

#include "Core/Source/GameObjects/HOGame/HOItemExclusionMap.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <unordered_map>

namespace zk {

namespace {

using SGroup = std::vector<int>;
using SGroupSet = std::set<SGroup>;

// A sampled side longer than this (a scene whose view maps the native area
// far beyond any screen) is cut here, so that odd data cannot stall a load.
constexpr float kMaxSampledSide = 16384.0f;

// An object named in "Intersecting objects", with the indices of the items
// that name it, in item order.
struct SIntersectingObject {
    std::shared_ptr<CWidget> object;
    std::vector<int> indices;
};

// Writes each item's "Backgr Idx" and gathers the intersecting objects. An
// object is looked up by identity; the objects are visited in the order in
// which they were first named, so that a build gives the same map each run.
std::vector<SIntersectingObject> IndexItems(const std::vector<std::shared_ptr<CHOGameItem>>& items) {
    std::vector<SIntersectingObject> objects;
    std::unordered_map<const CWidget*, size_t> byIdentity;
    std::vector<std::shared_ptr<CWidget>> named;
    for (size_t i = 0; i < items.size(); ++i) {
        CHOGameItem* item = items[i].get();
        if (!item) continue;
        const int index = static_cast<int>(i);
        item->m_BackgrIdx = index;
        named.clear();
        LockReferences(item->m_IntersectingObjects, named);
        for (std::shared_ptr<CWidget>& object : named) {
            auto [at, added] = byIdentity.try_emplace(object.get(), objects.size());
            if (added) objects.push_back({std::move(object), {}});
            std::vector<int>& indices = objects[at->second].indices;
            // An item that names the object twice is listed once.
            if (indices.empty() || indices.back() != index) indices.push_back(index);
        }
    }
    return objects;
}

// The screen area to sample: the native resolution, mapped through the
// background's 2D scene when it lies in one, so that the sample points are
// in the space the hit tests take.
vec2 SampledArea(CHOBackground& background) {
    const float* native = CProject::GetNativeResolution();
    vec2 area{native[0], native[1]};
    if (std::shared_ptr<CBaseScene2D> scene = background.FindParentScene()) area = scene->SceneToScreen(area);
    if (!std::isfinite(area.x) || !std::isfinite(area.y)) {
        LogWarning(__FILE__, __LINE__, "zk::CHOItemExclusionMap::Build", 0,
                   "Exclusion map of %s: the sampled area is not finite, nothing is sampled",
                   background.GetPath().c_str());
        return vec2{-1.0f, -1.0f};
    }
    if (area.x > kMaxSampledSide || area.y > kMaxSampledSide) {
        LogWarning(__FILE__, __LINE__, "zk::CHOItemExclusionMap::Build", 0,
                   "Exclusion map of %s: the sampled area %g x %g is cut to %g units a side",
                   background.GetPath().c_str(), static_cast<double>(area.x), static_cast<double>(area.y),
                   static_cast<double>(kMaxSampledSide));
        area.x = std::min(area.x, kMaxSampledSide);
        area.y = std::min(area.y, kMaxSampledSide);
    }
    return area;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The groups one sample point adds: the items hit together, each hit group
// extended by an item whose intersecting object is hit there, and the pairs
// of items whose intersecting objects overlap there.
class CPointSampler {
public:
    CPointSampler(const std::vector<std::shared_ptr<CHOGameItem>>& items, std::vector<SIntersectingObject>& objects,
                  SGroupSet& groups)
        : m_Items(items), m_Objects(objects), m_Groups(groups) {}

    void Sample(const vec2& point) {
        m_Hits.clear();
        for (size_t i = 0; i < m_Items.size(); ++i)
            if (m_Items[i] && m_Items[i]->HitTest(point)) m_Hits.push_back(static_cast<int>(i));
        if (m_Hits.size() >= 2) m_Groups.insert(m_Hits);
        m_Accumulated.clear();
        for (SIntersectingObject& entry : m_Objects) {
            if (!entry.object->HitTest(point)) continue;
            if (!m_Hits.empty())
                for (int j : entry.indices) {
                    if (Contains(m_Hits, j)) continue;
                    SGroup group = m_Hits;
                    group.push_back(j);
                    m_Groups.insert(std::move(group));
                }
            for (int j : entry.indices)
                for (int e : m_Accumulated)
                    if (j != e) m_Groups.insert(SGroup{j, e});
            m_Accumulated.insert(m_Accumulated.end(), entry.indices.begin(), entry.indices.end());
        }
    }

private:
    const std::vector<std::shared_ptr<CHOGameItem>>& m_Items;
    std::vector<SIntersectingObject>& m_Objects;
    SGroupSet& m_Groups;
    std::vector<int> m_Hits;
    std::vector<int> m_Accumulated;
};

// The ordered inclusion test: both groups are walked as ascending sequences
// (whether or not they are), a stays included while each of its entries
// finds an equal one further on in b.
bool IsIncluded(const SGroup& a, const SGroup& b) {
    size_t ia = 0;
    size_t ib = 0;
    while (ia < a.size()) {
        if (ib == b.size() || a[ia] < b[ib]) return false;
        if (b[ib] < a[ia]) {
            ++ib;
            continue;
        }
        ++ia;
        ++ib;
    }
    return true;
}

// Removes, in set order, each group that a longer group of the set includes.
void Prune(SGroupSet& groups) {
    for (auto a = groups.begin(); a != groups.end();) {
        const bool covered = std::any_of(groups.begin(), groups.end(),
                                         [&](const SGroup& b) { return b.size() > a->size() && IsIncluded(*a, b); });
        a = covered ? groups.erase(a) : std::next(a);
    }
}

}  // namespace

bool CHOItemExclusionMap::Build(CHOBackground& background, const std::vector<std::shared_ptr<CHOGameItem>>& items) {
    Profiler::ScopedSample sample("CHOItemExclusionMap::Build");
    if (items.size() > kMaxItems) {
        LogError(__FILE__, __LINE__, "zk::CHOItemExclusionMap::Build", 0,
                 "Background %s has %zu HO items, more than the exclusion map can index (%zu): no exclusions",
                 background.GetPath().c_str(), items.size(), kMaxItems);
        Encode({});
        return false;
    }
    std::vector<SIntersectingObject> objects = IndexItems(items);
    const vec2 area = SampledArea(background);
    SGroupSet groups;
    CPointSampler sampler(items, objects, groups);
    for (int column = 0;; ++column) {
        const float x = static_cast<float>(column * kGridStep);
        if (!(x <= area.x)) break;
        for (int row = 0;; ++row) {
            const float y = static_cast<float>(row * kGridStep);
            if (!(y <= area.y)) break;
            sampler.Sample(vec2{x, y});
        }
    }
    Prune(groups);
    Encode(std::vector<SGroup>(groups.begin(), groups.end()));
    return true;
}

std::vector<int> CHOItemExclusionMap::GetExcludedIndices(int index) const {
    std::vector<int> found;
    if (index < 0) return found;
    const size_t count = m_Entries.size();
    for (size_t p = 0; p < count; ++p) {
        if ((m_Entries[p] & kIndexMask) != static_cast<uint16_t>(index)) continue;
        // Forward through the group's later entries, the last one included.
        if (m_Entries[p] & kJoinedNext)
            for (size_t q = p + 1; q < count; ++q) {
                found.push_back(m_Entries[q] & kIndexMask);
                if (!(m_Entries[q] & kJoinedNext)) break;
            }
        // Backward while the entry looked at joins the one before it.
        for (size_t q = p; q > 0 && (m_Entries[q] & kJoinedPrevious); --q)
            found.push_back(m_Entries[q - 1] & kIndexMask);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void CHOItemExclusionMap::GetExcludedItems(const CHOGameItem& item,
                                           const std::vector<std::shared_ptr<CHOGameItem>>& items,
                                           std::vector<std::shared_ptr<CHOGameItem>>& out) const {
    for (int index : GetExcludedIndices(item.m_BackgrIdx))
        if (index >= 0 && static_cast<size_t>(index) < items.size()) out.push_back(items[static_cast<size_t>(index)]);
}

void CHOItemExclusionMap::Encode(const std::vector<std::vector<int>>& groups) {
    m_Entries.clear();
    for (const std::vector<int>& group : groups) {
        // A lone index would leave a dangling link.
        if (group.size() < 2) continue;
        for (size_t i = 0; i < group.size(); ++i) {
            uint16_t entry = static_cast<uint16_t>(group[i]) & kIndexMask;
            if (i == 0)
                entry |= kJoinedNext;
            else if (i + 1 == group.size())
                entry |= kJoinedPrevious;
            else
                entry |= kJoinedNext | kJoinedPrevious;
            m_Entries.push_back(entry);
        }
    }
    // Built without overlaps: one entry, so that the map is not empty.
    if (m_Entries.empty()) m_Entries.push_back(0);
}

}  // namespace zk
