#include "Core/Source/Curves/Curve.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

CCurve::CCurve(const std::string& packName, const std::string& name) : m_Name(name), m_PackName(packName) {
    m_LookupTable.reserve(10);
}

const vec2& CCurve::NullKnot() {
    static const vec2 knot{0.0f, 0.0f};
    return knot;
}

float CCurve::Sample(float) {
    LogError(__FILE__, __LINE__, "zk::CCurve::Sample", 0, "Attempt to sample abstract curve!");
    return 0.0f;
}

float CCurve::SampleFast(float x) {
    const size_t count = m_LookupTable.size();
    // A curve without a table has nothing to answer; callers never ask, but
    // a damaged pack can make one.
    if (count == 0) return 0.0f;
    // Written so that a NaN input lands on the first entry.
    if (!(x > m_MinX + 0.001f)) return m_LookupTable[0];
    if (x >= m_MaxX - 0.001f || count == 1) return m_LookupTable[count - 1];
    const float f = m_SamplesPerUnit * (x - m_MinX);
    if (!(f >= 0.0f)) return m_LookupTable[0];
    const size_t j = static_cast<size_t>(f);
    if (j + 1 >= count) return m_LookupTable[count - 1];
    const float u = f - static_cast<float>(j);
    return (1.0f - u) * m_LookupTable[j] + u * m_LookupTable[j + 1];
}

void CCurve::BuildLookupTable(int count) {
    m_LookupTable.clear();
    if (count > kMaxTableSize) count = kMaxTableSize;
    if (count > 1) {
        m_LookupTable.reserve(static_cast<size_t>(count));
        const float step = (m_MaxX - m_MinX) / static_cast<float>(count - 1);
        for (int j = 0; j < count - 1; ++j) m_LookupTable.push_back(Sample(m_MinX + static_cast<float>(j) * step));
        m_LookupTable.push_back(Sample(m_MaxX));
    }
    const float range = m_MaxX - m_MinX;
    m_SamplesPerUnit =
        (range != 0.0f && !m_LookupTable.empty()) ? static_cast<float>(m_LookupTable.size() - 1) / range : 0.0f;
}

bool CCurve::ReadFromStream(const std::shared_ptr<IStreamReader>&) { return false; }
bool CCurve::WriteToStream(const std::shared_ptr<IStreamWriter>&) { return false; }
void CCurve::AddKnot(const vec2&) {}
void CCurve::SetKnot(int, const vec2&, bool) {}
void CCurve::DeleteKnot(int) {}
const vec2& CCurve::GetKnot(int) { return NullKnot(); }
int CCurve::GetKnotCount() { return 0; }
void CCurve::Refine(bool) {}

}  // namespace zk
