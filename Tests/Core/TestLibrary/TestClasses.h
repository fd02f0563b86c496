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
    explicit CTestHierarchy(uint8_t tag) : m_Tag(tag) {}
    uint8_t GetInstanceTag() const override { return m_Tag; }

private:
    uint8_t m_Tag;
};

// Base of the library: stands in for a hierarchy object. It has a name, can
// join a hierarchy (which marks it initialised) and counts property changes.
class CTestNode : public CRttiClass {
    ZK_RTTI_CLASS(CTestNode)

public:
    const std::string& GetName() const override { return m_Name; }
    void SetName(const std::string& name) override { m_Name = name; }
    std::shared_ptr<IHierarchy> GetHierarchy() override { return m_Hierarchy; }
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override {
        ++m_ChangeCount;
        m_LastChanged = field;
    }

    void JoinHierarchy(const std::shared_ptr<IHierarchy>& hierarchy) {
        m_Hierarchy = hierarchy;
        SetObjectFlag(kObjectInitialized, true);
    }
    void LeaveHierarchy() {
        m_Hierarchy.reset();
        SetObjectFlag(kObjectInitialized, false);
    }
    int ChangeCount() const { return m_ChangeCount; }
    std::shared_ptr<CClassField> LastChanged() const { return m_LastChanged.lock(); }

    static constexpr uint32_t kVisibleBit = 0x1;
    static constexpr uint32_t kLockedBit = 0x10000;

private:
    std::string m_Name;
    std::shared_ptr<IHierarchy> m_Hierarchy;
    int m_ChangeCount = 0;
    std::weak_ptr<CClassField> m_LastChanged;
};

// One field of every basic type a field can hold, each list family, bit
// fields on a word of their own, all with constructor defaults that differ
// from zero.
class CTestBasicTypes : public CTestNode {
    ZK_RTTI_CLASS(CTestBasicTypes)

public:
    CTestBasicTypes();

    bool m_Bool = true;
    int16_t m_Int16 = -12;
    uint16_t m_Uint16 = 65000;
    int32_t m_Int32 = -123456;
    uint32_t m_Uint32 = 3000000000u;
    float m_Float = 2.5f;
    double m_Double = -0.125;
    std::string m_String = "hello";
    vec2 m_Vec2{1.5f, -2.0f};
    vec2i m_Vec2i{7, -8};
    vec3 m_Vec3{1.0f, 2.0f, 3.0f};
    color m_Color{1.0f, 0.0f, 0.2f, 0.8f};
    quaternion m_Quaternion{0.0f, 0.0f, 0.70710677f, 0.70710677f};
    MORL_GUID m_GuidValue;
    reference_ptr<CTestNode> m_Reference;

    std::vector<int32_t> m_IntList;
    std::vector<uint32_t> m_UintList;
    std::vector<uint16_t> m_UshortList;
    std::vector<float> m_FloatList;
    std::vector<char> m_CharList;
    std::vector<std::string> m_StringList;
    std::vector<vec2> m_Vec2List;
    std::vector<color> m_ColorList;
    std::vector<MORL_GUID> m_GuidList;
    std::vector<reference_ptr<CTestNode>> m_ReferenceList;

    uint16_t m_Channels = 0x00A5;  // bits 0, 2, 5, 7
};

// A deep chain: CTestNode <- CChain1 <- ... <- CChain6, with two siblings
// under CChain2.
class CChain1 : public CTestNode {
    ZK_RTTI_CLASS(CChain1)
public:
    int32_t m_Level1 = 1;
};
class CChain2 : public CChain1 {
    ZK_RTTI_CLASS(CChain2)
public:
    int32_t m_Level2 = 2;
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
    float m_Level6 = 6.0f;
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
    int32_t m_First = 11;
    char m_Padding[4096 - sizeof(CTestNode) - sizeof(int32_t) - 4] = {};
    int32_t m_Last = 22;
};
class CBigOver : public CTestNode {
    ZK_RTTI_CLASS(CBigOver)
public:
    int32_t m_First = 33;
    char m_Padding[4104 - sizeof(CTestNode) - sizeof(int32_t) - 4] = {};
    int32_t m_Last = 44;
};

// Larger than the scratch block and refused by the factory: its prototype
// still has to be built somewhere.
class CNotCreatableBig : public CTestNode {
    ZK_RTTI_CLASS(CNotCreatableBig)
public:
    int32_t m_Value = 77;
    char m_Padding[4104 - sizeof(CTestNode) - sizeof(int32_t) - 4] = {};
    int32_t m_Last = 0;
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
    CRectThroughPointer() : m_Rect(&m_OwnRect) {}
    SRect* m_Rect;
    SRect m_OwnRect;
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
    int32_t m_Stamp;
    int32_t m_Steady = 5;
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
    reference_ptr<CBrokenBase> m_Broken;
    int32_t m_Kept = 9;
};

// Editor metadata: angles, text subtypes, groups, ranges, flags.
class CTestDoor : public CTestNode {
    ZK_RTTI_CLASS(CTestDoor)
public:
    bool m_Open = false;
    float m_Rotation = 1.5707964f;
    std::string m_OpenSound = "door.snd";
    std::string m_Message = "Locked";
    std::string m_DebugFont = "mono";
    std::string m_LateSubtype = "later";
    reference_ptr<CTestNode> m_Target;
    int32_t m_Width = 10;
    int32_t m_ChannelWidth = 20;
    float m_Speed = 3.0f;
    int32_t m_AlwaysSaved = 1;
};

// A project class: flag 2 implies flag 128, so its fields are marked.
class CMarkedProject : public CTestNode {
    ZK_RTTI_CLASS(CMarkedProject)
public:
    int32_t m_Value = 0;
};

class CTestWidget : public CTestNode {
    ZK_RTTI_CLASS(CTestWidget)
public:
    int32_t m_Order = 0;
};
class CTestLabel : public CTestWidget {
    ZK_RTTI_CLASS(CTestLabel)
public:
    std::string m_Text;
};
class CTestAction : public CTestNode {
    ZK_RTTI_CLASS(CTestAction)
};

// Names of every class this library registers (the losing duplicate and
// the broken class excluded).
const std::vector<std::string>& ExpectedClassNames();

}  // namespace reftest
