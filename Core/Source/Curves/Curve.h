#pragma once
// Curves map a float input to a float output; particle effects and scenario
// tracks drive values with them every frame. A curve is sampled exactly or,
// cheaply, from a lookup table of evenly spaced samples that every edit
// rebuilds. CCurve is the abstract base: it holds the bounds and the table
// but cannot be sampled.

#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

// Record type of a Catmull-Rom spline in curve packs.
inline constexpr int kCurveTypeCatmullRom = 1;

class ICurve {
public:
    virtual ~ICurve() = default;
    virtual const std::string& GetName() const = 0;
    virtual std::string GetPackName() const = 0;
    // 1 for a spline, 0 for the abstract curve.
    virtual int GetType() const = 0;
    virtual float GetMinX() const = 0;
    virtual float GetMaxX() const = 0;
    virtual float GetMinY() const = 0;
    virtual float GetMaxY() const = 0;
    virtual float Sample(float x) = 0;
    // Two table reads and a linear interpolation.
    virtual float SampleFast(float x) = 0;
    virtual void BuildLookupTable(int count) = 0;
    // Reads a record body (everything after type and size). False, with the
    // curve unchanged, when the body is short or its counts are out of range.
    virtual bool ReadFromStream(const std::shared_ptr<IStreamReader>& reader) = 0;
    // Writes a whole record: type, size and body.
    virtual bool WriteToStream(const std::shared_ptr<IStreamWriter>& writer) = 0;
    virtual void AddKnot(const vec2& knot) = 0;
    virtual void SetKnot(int index, const vec2& knot, bool resort) = 0;
    virtual void DeleteKnot(int index) = 0;
    virtual const vec2& GetKnot(int index) = 0;
    virtual int GetKnotCount() = 0;
    virtual void Refine(bool adaptive) = 0;
};

class CCurve : public ICurve {
public:
    // Limits on what a record may announce, so that a damaged pack cannot
    // make the reader allocate without bound.
    static constexpr int kMaxTableSize = 1 << 16;
    static constexpr int kMaxKnotCount = 1 << 16;

    CCurve(const std::string& packName, const std::string& name);

    const std::string& GetName() const override { return m_Name; }
    std::string GetPackName() const override { return m_PackName; }
    int GetType() const override { return 0; }
    float GetMinX() const override { return m_MinX; }
    float GetMaxX() const override { return m_MaxX; }
    float GetMinY() const override { return m_MinY; }
    float GetMaxY() const override { return m_MaxY; }

    float Sample(float x) override;
    float SampleFast(float x) override;
    void BuildLookupTable(int count) override;
    bool ReadFromStream(const std::shared_ptr<IStreamReader>& reader) override;
    bool WriteToStream(const std::shared_ptr<IStreamWriter>& writer) override;
    void AddKnot(const vec2& knot) override;
    void SetKnot(int index, const vec2& knot, bool resort) override;
    void DeleteKnot(int index) override;
    const vec2& GetKnot(int index) override;
    int GetKnotCount() override;
    void Refine(bool adaptive) override;

    const std::vector<float>& GetLookupTable() const { return m_LookupTable; }
    float GetSamplesPerUnit() const { return m_SamplesPerUnit; }

protected:
    // The knot answered for indexes that do not exist.
    static const vec2& NullKnot();

    float m_MinX = 0.0f;
    float m_MaxX = 1.0f;
    std::vector<float> m_LookupTable;
    float m_SamplesPerUnit = 0.0f;
    std::string m_Name;
    std::string m_PackName;
    float m_MinY = 0.0f;
    float m_MaxY = 1.0f;
    Mutex m_Lock;
    float m_Tolerance = 0.05f;
    int m_MaxTableSize = 150;
    int m_MinTableSize = 10;
};

}  // namespace zk
