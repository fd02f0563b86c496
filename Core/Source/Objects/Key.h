#pragma once
// Classes: CKey, CKeyBaseFloat
// CKey: a value of a track at a time ("Time Offset", seconds from the start
// of the scenario). CKeyBaseFloat carries a float value.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CKey : public CHierarchyObject {
    ZK_RTTI_CLASS(CKey)

public:
    CKey() = default;

    float GetTimeOffset() const { return m_TimeOffset; }
    void SetTimeOffset(float time) { m_TimeOffset = time; }
    int32_t GetBlendMode() const { return m_BlendMode; }
    // Exact equality of the typed values; keys of other types differ.
    virtual bool IsValueEqual(const CKey&) const { return false; }

protected:
    float m_TimeOffset = 0.0f;  // "Time Offset"
    int32_t m_BlendMode = 0;    // "Blend Mode", 0 to 4
};

class CKeyBaseFloat : public CKey {
    ZK_RTTI_CLASS(CKeyBaseFloat)

public:
    CKeyBaseFloat() = default;

    float GetValue() const { return m_Value; }
    void SetValue(float value) { m_Value = value; }
    bool IsValueEqual(const CKey& other) const override;

private:
    float m_Value = 0.0f;  // "Value"
};

}  // namespace zk
