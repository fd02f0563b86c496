#pragma once
// Fixture classes of the registration kit, shaped after the game classes'
// registration table: an abstract base with concrete leaves, an abstract
// class in the middle of a branch, deprecated classes (0x100, 0x108), a
// settings class (0x2), a not-creatable class, the bits that are only
// stored, a class whose registered base skips its C++ base, two classes
// sharing one field table, and probes for the factory's order and for a
// throwing constructor. Their registrations are split over two units, bases
// in one and derived classes in the other, which the test programs link in
// opposite orders.

#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Core/TestLibrary/TestClasses.h"

#include <atomic>
#include <string>

namespace kitreg {

using namespace zk;
using reftest::CTestNode;

// KitRegBases.cpp
class CKitRegAbstract : public CTestNode {
    ZK_RTTI_CLASS(CKitRegAbstract)
public:
    float m_Weight = 1.5f;
};

class CKitRegMidAbstract : public CKitRegAbstract {
    ZK_RTTI_CLASS(CKitRegMidAbstract)
};

class CKitRegSettings : public CTestNode {
    ZK_RTTI_CLASS(CKitRegSettings)
public:
    float m_Volume = 0.75f;
    std::string m_Label = "settings";
};

class CKitRegLocked : public CTestNode {
    ZK_RTTI_CLASS(CKitRegLocked)
};

class CKitRegStoredBits : public CTestNode {
    ZK_RTTI_CLASS(CKitRegStoredBits)
};

// Records, when the factory names it, what the factory had set before.
class CKitRegOrderProbe : public CTestNode {
    ZK_RTTI_CLASS(CKitRegOrderProbe)
public:
    void SetName(const std::string& name) override;
    bool m_SelfSetAtName = false;
    MORL_GUID m_GuidAtName;
    int m_NameCalls = 0;
};

// Its constructor throws while s_Throw is set.
class CKitRegThrower : public CTestNode {
    ZK_RTTI_CLASS(CKitRegThrower)
public:
    CKitRegThrower();
    static std::atomic<bool> s_Throw;
};

// Created and destroyed by the thousand from two threads.
class CKitRegLoaded : public CTestNode {
    ZK_RTTI_CLASS(CKitRegLoaded)
public:
    int32_t m_Payload = 7;
};

// KitRegLeaves.cpp
class CKitRegLeaf : public CKitRegAbstract {
    ZK_RTTI_CLASS(CKitRegLeaf)
public:
    int32_t m_Size = 3;
};

class CKitRegLeafChild : public CKitRegLeaf {
    ZK_RTTI_CLASS(CKitRegLeafChild)
};

class CKitRegMidLeaf : public CKitRegMidAbstract {
    ZK_RTTI_CLASS(CKitRegMidLeaf)
};

class CKitRegOld : public CKitRegAbstract {
    ZK_RTTI_CLASS(CKitRegOld)
};

class CKitRegOldFlagged : public CKitRegAbstract {
    ZK_RTTI_CLASS(CKitRegOldFlagged)
};

// Built on CKitRegLeaf, registered below CKitRegAbstract.
class CKitRegSkipper : public CKitRegLeaf {
    ZK_RTTI_CLASS(CKitRegSkipper)
};

// Two unrelated classes with one field table (a template over the class).
class CKitRegPairA : public CTestNode {
    ZK_RTTI_CLASS(CKitRegPairA)
public:
    int32_t m_Before = 0;
    float m_Time = 1.0f;
};

class CKitRegPairB : public CKitRegLeaf {
    ZK_RTTI_CLASS(CKitRegPairB)
public:
    float m_Time = 1.0f;
};

// One row of the fixtures' registration table: what each class declared.
struct SKitRegRow {
    const char* name;
    const char* base;
    uint32_t flags;
    uint32_t flagsWord;
};
// Every fixture class, in no particular order.
const std::vector<SKitRegRow>& KitRegRows();

}  // namespace kitreg
