#pragma once
// A library of reflected classes built as its own module, linked the way the
// engine's class libraries are. It covers a deep chain, siblings, abstract,
// not creatable and deprecated classes, prototypes at and above the scratch
// block, legacy and short names, duplicate names, a field of every basic
// type, bit fields, lists, references and a class whose constructor breaks
// its defaults.

#include "Core/Source/HierarchyAndObjects/HierarchyInterface.h"
#include "Include/RTTI/ClassRegistration.h"

#include <memory>
#include <string>
#include <vector>

namespace reftest {

using namespace zk;

// A loaded copy of a hierarchy: only its instance number matters here.
class CTestHierarchy final : public IHierarchy {
public:
    explicit CTestHierarchy(uint8_t tag) : m_tag(tag) {}
    uint8_t GetInstanceTag() const override { return m_tag; }

private:
    uint8_t m_tag;
};

// Base of the library: stands in for a hierarchy object. It has a name, can
// join a hierarchy (which marks it initialised) and counts property changes.
class CTestNode : public CRttiClass {
    ZK_RTTI_CLASS(CTestNode)

public:
    const std::string& GetName() const override { return m_name; }
    void SetName(const std::string& name) override { m_name = name; }
    std::shared_ptr<IHierarchy> GetHierarchy() override { return m_hierarchy; }
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override {
        ++m_changeCount;
        m_lastChanged = field;
    }

    void JoinHierarchy(const std::shared_ptr<IHierarchy>& hierarchy) {
        m_hierarchy = hierarchy;
        SetObjectFlag(kObjectInitialized, true);
    }
    void LeaveHierarchy() {
        m_hierarchy.reset();
        SetObjectFlag(kObjectInitialized, false);
    }
    int ChangeCount() const { return m_changeCount; }
    std::shared_ptr<CClassField> LastChanged() const { return m_lastChanged.lock(); }

    static constexpr uint32_t kVisibleBit = 0x1;
    static constexpr uint32_t kLockedBit = 0x10000;

private:
    std::string m_name;
    std::shared_ptr<IHierarchy> m_hierarchy;
    int m_changeCount = 0;
    std::weak_ptr<CClassField> m_lastChanged;
};

// One field of every basic type a field can hold, each list family, bit
// fields on a word of their own, all with constructor defaults that differ
// from zero.
class CTestBasicTypes : public CTestNode {
    ZK_RTTI_CLASS(CTestBasicTypes)

public:
    CTestBasicTypes();

    bool m_bool = true;
    int16_t m_int16 = -12;
    uint16_t m_uint16 = 65000;
    int32_t m_int32 = -123456;
    uint32_t m_uint32 = 3000000000u;
    float m_float = 2.5f;
    double m_double = -0.125;
    std::string m_string = "hello";
    vec2 m_vec2{1.5f, -2.0f};
    vec2i m_vec2i{7, -8};
    vec3 m_vec3{1.0f, 2.0f, 3.0f};
    color m_color{1.0f, 0.0f, 0.2f, 0.8f};
    quaternion m_quaternion{0.0f, 0.0f, 0.70710677f, 0.70710677f};
    MORL_GUID m_guid;
    reference_ptr<CTestNode> m_reference;

    std::vector<int32_t> m_intList;
    std::vector<uint32_t> m_uintList;
    std::vector<uint16_t> m_ushortList;
    std::vector<float> m_floatList;
    std::vector<char> m_charList;
    std::vector<std::string> m_stringList;
    std::vector<vec2> m_vec2List;
    std::vector<color> m_colorList;
    std::vector<MORL_GUID> m_guidList;
    std::vector<reference_ptr<CTestNode>> m_referenceList;

    uint16_t m_channels = 0x00A5;  // bits 0, 2, 5, 7
};

// A deep chain: CTestNode <- CChain1 <- ... <- CChain6, with two siblings
// under CChain2.
class CChain1 : public CTestNode {
    ZK_RTTI_CLASS(CChain1)
public:
    int32_t m_level1 = 1;
};
class CChain2 : public CChain1 {
    ZK_RTTI_CLASS(CChain2)
public:
    int32_t m_level2 = 2;
};
class CChain3 : public CChain2 {
    ZK_RTTI_CLASS(CChain3)
};
class CChain4 : public CChain3 {
    ZK_RTTI_CLASS(CChain4)
};
class CChain5 : public CChain4 {
    ZK_RTTI_CLASS(CChain5)
};
class CChain6 : public CChain5 {
    ZK_RTTI_CLASS(CChain6)
public:
    float m_level6 = 6.0f;
};
class CSiblingA : public CChain2 {
    ZK_RTTI_CLASS(CSiblingA)
};
class CSiblingB : public CChain2 {
    ZK_RTTI_CLASS(CSiblingB)
};

class CAbstractShape : public CTestNode {
    ZK_RTTI_CLASS(CAbstractShape)
};
class CNotCreatable : public CTestNode {
    ZK_RTTI_CLASS(CNotCreatable)
};
class COldDoor : public CTestNode {
    ZK_RTTI_CLASS(COldDoor)
};

// Exactly the scratch block's size, and the next size a vtable class can
// have above it.
class CBigExact : public CTestNode {
    ZK_RTTI_CLASS(CBigExact)
public:
    int32_t m_first = 11;
    char m_padding[4096 - sizeof(CTestNode) - sizeof(int32_t) - 4] = {};
    int32_t m_last = 22;
};
class CBigOver : public CTestNode {
    ZK_RTTI_CLASS(CBigOver)
public:
    int32_t m_first = 33;
    char m_padding[4104 - sizeof(CTestNode) - sizeof(int32_t) - 4] = {};
    int32_t m_last = 44;
};

// Larger than the scratch block and refused by the factory: its prototype
// still has to be built somewhere.
class CNotCreatableBig : public CTestNode {
    ZK_RTTI_CLASS(CNotCreatableBig)
public:
    int32_t m_value = 77;
    char m_padding[4104 - sizeof(CTestNode) - sizeof(int32_t) - 4] = {};
    int32_t m_last = 0;
};

struct SRect {
    vec2 topLeft{-1.0f, -2.0f};
    vec2 bottomRight{3.0f, 4.0f};
};

// Reaches its rectangle through a pointer member (access depth 2), as the
// scenes' visible rectangle is reached.
class CRectThroughPointer : public CTestNode {
    ZK_RTTI_CLASS(CRectThroughPointer)
public:
    CRectThroughPointer() : m_rect(&m_ownRect) {}
    SRect* m_rect;
    SRect m_ownRect;
};

class CTestConsole : public CTestNode {
    ZK_RTTI_CLASS(CTestConsole)
};

// Two classes that register the same name; the one registered first wins.
class CDuplicateA : public CTestNode {
    ZK_RTTI_CLASS(CDuplicateA)
};
class CDuplicateB : public CTestNode {
    ZK_RTTI_CLASS(CDuplicateB)
};

// Its constructor stamps every instance differently, so its stored default
// cannot match a fresh instance.
class CWrongDefault : public CTestNode {
    ZK_RTTI_CLASS(CWrongDefault)
public:
    CWrongDefault();
    int32_t m_stamp;
    int32_t m_steady = 5;
};

// A class whose set-base routine refuses, and a class that refers to it:
// the reference field's type is not registered, so that field is refused
// while its class registers.
class CBrokenBase : public CTestNode {
    ZK_RTTI_CLASS(CBrokenBase)
};
class CBrokenReferenceHolder : public CTestNode {
    ZK_RTTI_CLASS(CBrokenReferenceHolder)
public:
    reference_ptr<CBrokenBase> m_broken;
    int32_t m_kept = 9;
};

// Editor metadata: angles, text subtypes, groups, ranges, flags.
class CTestDoor : public CTestNode {
    ZK_RTTI_CLASS(CTestDoor)
public:
    bool m_open = false;
    float m_rotation = 1.5707964f;
    std::string m_openSound = "door.snd";
    std::string m_message = "Locked";
    std::string m_debugFont = "mono";
    std::string m_lateSubtype = "later";
    reference_ptr<CTestNode> m_target;
    int32_t m_width = 10;
    int32_t m_channelWidth = 20;
    float m_speed = 3.0f;
    int32_t m_alwaysSaved = 1;
};

// A project class: flag 2 implies flag 128, so its fields are marked.
class CMarkedProject : public CTestNode {
    ZK_RTTI_CLASS(CMarkedProject)
public:
    int32_t m_value = 0;
};

class CTestWidget : public CTestNode {
    ZK_RTTI_CLASS(CTestWidget)
public:
    int32_t m_order = 0;
};
class CTestLabel : public CTestWidget {
    ZK_RTTI_CLASS(CTestLabel)
public:
    std::string m_text;
};
class CTestAction : public CTestNode {
    ZK_RTTI_CLASS(CTestAction)
};

// Names of every class this library registers (the losing duplicate and
// the broken class excluded).
const std::vector<std::string>& ExpectedClassNames();

}  // namespace reftest
