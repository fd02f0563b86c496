#pragma once
// Reflected classes for the persistence tests: a record of the field kinds
// the binary forms carry, with flags that keep a field out of them or always
// in them, bits on the bool-field word, and a class with custom data.

#include "Core/Source/RTTI/RttiClass.h"
#include "Include/RTTI/ClassRegistration.h"

#include <memory>
#include <string>
#include <vector>

namespace sertest {

using namespace zk;

class CSerialThing : public CRttiClass {
    ZK_RTTI_CLASS(CSerialThing)

public:
    static constexpr uint32_t kVisibleBit = 0x1;
    static constexpr uint32_t kLockedBit = 0x100;

    int32_t m_Count = 7;
    float m_Weight = 1.5f;
    std::string m_Label = "none";
    vec2 m_Position{0.0f, 0.0f};
    std::vector<int32_t> m_Values;
    std::vector<std::string> m_Names;
    int32_t m_Inner = 0;      // grouped: "Group.Inner"
    int32_t m_NotBinary = 0;  // kept out of the binary forms
    int32_t m_Always = 0;     // saved even at its default
    MORL_GUID m_Target;
    reference_ptr<CRttiClass> m_Link;
};

// One field, no flags: the smallest records.
class CSerialPlain : public CRttiClass {
    ZK_RTTI_CLASS(CSerialPlain)

public:
    int32_t m_Value = 3;
};

// Custom data: a text in a tagged section of the blob.
class CSerialCustom : public CSerialPlain {
    ZK_RTTI_CLASS(CSerialCustom)

public:
    static constexpr uint32_t kTag = 0x54584554;  // "TEXT"

    bool HasCustomData(bool binary) override { return binary && !m_Blob.empty(); }
    bool SaveCustomData(const std::shared_ptr<IStreamWriter>& writer) override;
    bool LoadCustomData(const std::shared_ptr<IStreamReader>& reader, const SLoadContext& context) override;
    using CRttiClass::LoadCustomData;
    using CRttiClass::SaveCustomData;

    std::string m_Blob;
};

// Methods to connect to and triggers to connect from.
class CSerialSender : public CSerialPlain {
    ZK_RTTI_CLASS(CSerialSender)

public:
    void Open() { ++m_Opened; }
    void Close() { ++m_Closed; }
    static void Reset() {}

    int m_Opened = 0;
    int m_Closed = 0;
};

}  // namespace sertest
