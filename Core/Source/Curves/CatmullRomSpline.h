#pragma once
// The one concrete curve: a uniform Catmull-Rom spline through knots kept
// sorted by x. The end knots repeat, and outside the knots the first and
// last values hold.

#include "Core/Source/Curves/Curve.h"

#include <vector>

namespace zk {

class CCatmulRomSpline : public CCurve {
public:
    CCatmulRomSpline(const std::string& packName, const std::string& name);

    int GetType() const override { return kCurveTypeCatmullRom; }
    float Sample(float x) override;
    bool ReadFromStream(const std::shared_ptr<IStreamReader>& reader) override;
    bool WriteToStream(const std::shared_ptr<IStreamWriter>& writer) override;
    void AddKnot(const vec2& knot) override;
    void SetKnot(int index, const vec2& knot, bool resort) override;
    void DeleteKnot(int index) override;
    const vec2& GetKnot(int index) override;
    int GetKnotCount() override;
    void Refine(bool adaptive) override;

    // Bounds from the knots, under the curve's lock.
    void UpdateBounds();

private:
    void SortKnots();
    // Sort, bounds and a table of the current size.
    void Rebuild();

    std::vector<vec2> m_Knots;
};

}  // namespace zk
