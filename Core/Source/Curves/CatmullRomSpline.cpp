#include "Core/Source/Curves/CatmullRomSpline.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk {

namespace {

// Bytes of a record body before the knots: name length, table size, four
// bounds and the knot count.
constexpr uint32_t kBodyFixedBytes = 4 + 4 + 16 + 4;
constexpr uint32_t kMaxNameLength = 4096;

}  // namespace

CCatmulRomSpline::CCatmulRomSpline(const std::string& packName, const std::string& name) : CCurve(packName, name) {}

float CCatmulRomSpline::Sample(float x) {
    const size_t n = m_Knots.size();
    if (n == 0) return 0.0f;
    size_t i = 0;
    while (i < n && !(x <= m_Knots[i].x)) ++i;
    if (i == 0) return m_Knots[0].y;
    if (i == n) return m_Knots[n - 1].y;
    const vec2& p0 = m_Knots[i < 2 ? 0 : i - 2];
    const vec2& p1 = m_Knots[i - 1];
    const vec2& p2 = m_Knots[i];
    const vec2& p3 = m_Knots[i + 1 == n ? n - 1 : i + 1];
    const float t = (x - p1.x) / (p2.x - p1.x);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((-t3 + 2.0f * t2 - t) * p0.y + (3.0f * t3 - 5.0f * t2 + 2.0f) * p1.y +
                   (-3.0f * t3 + 4.0f * t2 + t) * p2.y + (t3 - t2) * p3.y);
}

void CCatmulRomSpline::UpdateBounds() {
    ScopedLock lock(m_Lock);
    if (m_Knots.empty()) {
        m_MinX = m_MaxX = m_SamplesPerUnit = m_MinY = m_MaxY = 0.0f;
        return;
    }
    m_MinX = m_Knots.front().x;
    m_MaxX = m_Knots.back().x;
    const float range = m_MaxX - m_MinX;
    m_SamplesPerUnit =
        (range != 0.0f && !m_LookupTable.empty()) ? static_cast<float>(m_LookupTable.size() - 1) / range : 0.0f;
    m_MinY = std::numeric_limits<float>::max();
    m_MaxY = std::numeric_limits<float>::lowest();
    for (const vec2& knot : m_Knots) {
        m_MinY = std::min(m_MinY, knot.y);
        m_MaxY = std::max(m_MaxY, knot.y);
    }
}

void CCatmulRomSpline::SortKnots() {
    std::sort(m_Knots.begin(), m_Knots.end(), [](const vec2& a, const vec2& b) { return a.x < b.x; });
}

void CCatmulRomSpline::Rebuild() {
    SortKnots();
    UpdateBounds();
    BuildLookupTable(static_cast<int>(m_LookupTable.size()));
}

void CCatmulRomSpline::AddKnot(const vec2& knot) {
    ScopedLock lock(m_Lock);
    if (m_Knots.size() >= static_cast<size_t>(kMaxKnotCount)) {
        LogWarning(__FILE__, __LINE__, "zk::CCatmulRomSpline::AddKnot", 0,
                   "Curve %s already has the largest number of knots", m_Name.c_str());
        return;
    }
    m_Knots.push_back(knot);
    Rebuild();
}

void CCatmulRomSpline::SetKnot(int index, const vec2& knot, bool resort) {
    ScopedLock lock(m_Lock);
    // Growing the list to a negative or absurd index would corrupt memory or
    // exhaust it.
    if (index < 0 || index >= kMaxKnotCount) {
        LogWarning(__FILE__, __LINE__, "zk::CCatmulRomSpline::SetKnot", 0,
                   "Attempt to set knot %d of curve %s outside the allowed range", index, m_Name.c_str());
        return;
    }
    if (static_cast<size_t>(index) >= m_Knots.size()) m_Knots.resize(static_cast<size_t>(index) + 1, vec2{0.0f, 0.0f});
    m_Knots[static_cast<size_t>(index)] = knot;
    if (resort) Rebuild();
}

void CCatmulRomSpline::DeleteKnot(int index) {
    ScopedLock lock(m_Lock);
    if (index < 0 || static_cast<size_t>(index) >= m_Knots.size()) {
        LogWarning(__FILE__, __LINE__, "zk::CCatmulRomSpline::DeleteKnot", 0,
                   "Attempt to delete not existing node from curve: %s", m_Name.c_str());
        return;
    }
    m_Knots.erase(m_Knots.begin() + index);
    UpdateBounds();
    BuildLookupTable(static_cast<int>(m_LookupTable.size()));
}

const vec2& CCatmulRomSpline::GetKnot(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Knots.size()) {
        LogWarning(__FILE__, __LINE__, "zk::CCatmulRomSpline::GetKnot", 0,
                   "Attempt to get not existing node %d from curve: %s", index, m_Name.c_str());
        return NullKnot();
    }
    return m_Knots[static_cast<size_t>(index)];
}

int CCatmulRomSpline::GetKnotCount() { return static_cast<int>(m_Knots.size()); }

void CCatmulRomSpline::Refine(bool adaptive) {
    SortKnots();
    UpdateBounds();
    int size = adaptive ? m_MinTableSize : static_cast<int>(m_LookupTable.size());
    for (;;) {
        BuildLookupTable(size);
        if (!adaptive || size >= m_MaxTableSize) return;
        bool fits = true;
        for (size_t j = 0; j < m_Knots.size() && fits; ++j) {
            const vec2& a = m_Knots[j];
            if (std::fabs(a.y - Sample(a.x)) > m_Tolerance) {
                fits = false;
            } else if (j + 1 < m_Knots.size()) {
                const vec2& b = m_Knots[j + 1];
                if (std::fabs((a.y + b.y) / 2.0f - Sample((a.x + b.x) / 2.0f)) > m_Tolerance) fits = false;
            }
        }
        if (fits) return;
        ++size;
    }
}

bool CCatmulRomSpline::ReadFromStream(const std::shared_ptr<IStreamReader>& reader) {
    if (!reader) return false;
    ScopedLock lock(m_Lock);
    std::string name;
    int32_t tableSize = 0;
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    int32_t knotCount = 0;
    uint32_t nameLength = 0;
    if (reader->Read(nameLength) != 4) return false;
    // A name longer than any curve name is a damaged record; never size a
    // buffer from it.
    if (nameLength > kMaxNameLength) return false;
    name.resize(nameLength);
    if (reader->Read(name.data(), nameLength) != nameLength) return false;
    if (reader->Read(tableSize) != 4 || reader->Read(minX) != 4 || reader->Read(maxX) != 4 || reader->Read(minY) != 4 ||
        reader->Read(maxY) != 4 || reader->Read(knotCount) != 4)
        return false;
    if (tableSize < 0 || tableSize > kMaxTableSize || knotCount < 0 || knotCount > kMaxKnotCount) return false;
    std::vector<vec2> knots;
    for (int32_t k = 0; k < knotCount; ++k) {
        vec2 knot{};
        if (reader->Read(knot.x) != 4 || reader->Read(knot.y) != 4) return false;
        knots.push_back(knot);
    }
    m_Name = name;
    m_MinX = minX;
    m_MaxX = maxX;
    m_MinY = minY;
    m_MaxY = maxY;
    m_Knots = std::move(knots);
    m_LookupTable.clear();
    m_SamplesPerUnit = 0.0f;
    if (!m_Knots.empty()) BuildLookupTable(tableSize);
    return true;
}

bool CCatmulRomSpline::WriteToStream(const std::shared_ptr<IStreamWriter>& writer) {
    if (!writer) return false;
    ScopedLock lock(m_Lock);
    const uint32_t size =
        kBodyFixedBytes + static_cast<uint32_t>(m_Name.size()) + static_cast<uint32_t>(m_Knots.size()) * 8;
    uint32_t written = 0;
    written += writer->Write(static_cast<int32_t>(GetType()));
    written += writer->Write(size);
    written += writer->Write(m_Name);
    written += writer->Write(static_cast<int32_t>(m_LookupTable.size()));
    written += writer->Write(GetMinX());
    written += writer->Write(GetMaxX());
    written += writer->Write(m_MinY);
    written += writer->Write(m_MaxY);
    written += writer->Write(static_cast<int32_t>(m_Knots.size()));
    for (const vec2& knot : m_Knots) {
        written += writer->Write(knot.x);
        written += writer->Write(knot.y);
    }
    return written == size + 8;
}

}  // namespace zk
