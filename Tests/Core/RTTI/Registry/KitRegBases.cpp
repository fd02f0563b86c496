// Registrations of the fixtures' base classes (see KitRegFixtures.h); the
// test programs link this unit before or after the derived classes' unit.

#include "Tests/Core/RTTI/Registry/KitRegFixtures.h"

#include <stdexcept>

namespace kitreg {

ZK_RTTI_IMPLEMENT(CKitRegAbstract, CTestNode, kClassAbstract)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegMidAbstract, CKitRegAbstract, kClassAbstract)
ZK_RTTI_IMPLEMENT(CKitRegSettings, CTestNode, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegLocked, CTestNode, kClassNotCreatable)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegStoredBits, CTestNode, 0x78)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegOrderProbe, CTestNode, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegThrower, CTestNode, 0)
ZK_RTTI_IMPLEMENT(CKitRegLoaded, CTestNode, 0)

std::atomic<bool> CKitRegThrower::s_Throw{false};

CKitRegThrower::CKitRegThrower() {
    if (s_Throw.load()) throw std::runtime_error("constructor refused");
}

bool CKitRegAbstract::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKitRegAbstract> fields(type);
    fields.Field("Weight", &CKitRegAbstract::m_Weight);
    return true;
}

bool CKitRegSettings::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKitRegSettings> fields(type);
    fields.Field("Volume", &CKitRegSettings::m_Volume);
    fields.Field("Label", &CKitRegSettings::m_Label);
    return true;
}

bool CKitRegLoaded::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CKitRegLoaded> fields(type);
    fields.Field("Payload", &CKitRegLoaded::m_Payload);
    return true;
}

void CKitRegOrderProbe::SetName(const std::string& name) {
    ++m_NameCalls;
    m_SelfSetAtName = GetSelf().get() == this;
    m_GuidAtName = *GetGuid();
    CTestNode::SetName(name);
}

const std::vector<SKitRegRow>& KitRegRows() {
    static const std::vector<SKitRegRow> rows = {
        {"CKitRegAbstract", "CTestNode", 0x4, 0x4},
        {"CKitRegMidAbstract", "CKitRegAbstract", 0x4, 0x4},
        {"CKitRegSettings", "CTestNode", 0x2, 0x82},
        {"CKitRegLocked", "CTestNode", 0x1, 0x1},
        {"CKitRegStoredBits", "CTestNode", 0x78, 0x78},
        {"CKitRegOrderProbe", "CTestNode", 0, 0},
        {"CKitRegThrower", "CTestNode", 0, 0},
        {"CKitRegLoaded", "CTestNode", 0, 0},
        {"CKitRegLeaf", "CKitRegAbstract", 0, 0},
        {"CKitRegLeafChild", "CKitRegLeaf", 0x8, 0x8},
        {"CKitRegMidLeaf", "CKitRegMidAbstract", 0, 0},
        {"CKitRegOld", "CKitRegAbstract", 0x100, 0x100},
        {"CKitRegOldFlagged", "CKitRegAbstract", 0x108, 0x108},
        {"CKitRegSkipper", "CKitRegAbstract", 0, 0},
        {"CKitRegPairA", "CTestNode", 0, 0},
        {"CKitRegPairB", "CKitRegLeaf", 0, 0},
    };
    return rows;
}

}  // namespace kitreg
