// The object registry's rules and the identity helpers around it.

#include "Tests/Core/Root/RegistryObjects.h"
#include "Tests/Support/Core/WindowlessRoot.h"

#include <gtest/gtest.h>

#include <map>

namespace roottest {
namespace {

using namespace zk;

TEST_F(WindowlessRoot, RegistryRules) {
    EXPECT_FALSE(Root().FindObjectById(MORL_GUID()));
    auto nullObject = MakeProbe(MORL_GUID());
    RegisterObject(nullObject);
    EXPECT_FALSE(IsObjectRegistered(MORL_GUID()));

    // The identity of deleted entries: every bit of its 16 bytes set.
    MORL_GUID deleted;
    deleted.data1 = 0xFFFFFFFFu;
    deleted.data2 = deleted.data3 = 0xFFFF;
    for (uint8_t& byte : deleted.data4) byte = 0xFF;
    RegisterObject(MakeProbe(deleted));
    EXPECT_FALSE(IsObjectRegistered(deleted));

    const MORL_GUID id = ProbeId(7);
    ResetRegistryEntry(id);
    EXPECT_TRUE(IsObjectRegistered(id));
    EXPECT_FALSE(Root().FindObjectById(id));

    auto first = MakeProbe(id);
    auto second = MakeProbe(id);
    RegisterObject(first);
    EXPECT_EQ(Root().FindObjectById(id), first);
    RegisterObject(second);
    EXPECT_EQ(Root().FindObjectById(id), second);
    UnregisterObject(second);
    EXPECT_FALSE(IsObjectRegistered(id));
    EXPECT_FALSE(Root().FindObjectById(id));

    // A reservation for an object that never came is released; a live one
    // stays.
    ResetRegistryEntry(id);
    ReleaseUnusedRegistryEntry(id);
    EXPECT_FALSE(IsObjectRegistered(id));
    RegisterObject(first);
    ReleaseUnusedRegistryEntry(id);
    EXPECT_EQ(Root().FindObjectById(id), first);

    // The tag word counts: a copy of a hierarchy has its own identities.
    MORL_GUID tagged = id;
    tagged.tag = 1;
    EXPECT_FALSE(Root().FindObjectById(tagged));
}

TEST(Identity, TextHashAndReplacement) {
    MORL_GUID id;
    id.data1 = 0xFFFFFFFFu;
    EXPECT_EQ(MORL_GUID::ToString(id).substr(0, 3), "-1:");
    id = MORL_GUID();
    id.data1 = 5;
    EXPECT_EQ(HashGuid(id), 5u);
    id.data2 = 1;
    id.data3 = 2;
    id.data4[2] = 3;
    id.data4[7] = 4;
    EXPECT_EQ(HashGuid(id), ((3u << 24) | 4u) ^ ((1u << 16) | 2u) ^ 5u);
    EXPECT_EQ(MORL_GUID::ToString(id), "5:1:2:0:0:3:0:0:0:0:4");
    EXPECT_EQ(StringToGuid(MORL_GUID::ToString(id)), id);
    EXPECT_EQ(StringToGuid("1:2:3"), MORL_GUID());

    std::map<MORL_GUID, MORL_GUID> replacements;
    const MORL_GUID stored = ProbeId(1);
    const MORL_GUID fresh = ProbeId(2);
    replacements[stored] = fresh;
    EXPECT_EQ(*FindGuidReplacement(replacements, stored), fresh);
    const MORL_GUID other = ProbeId(3);
    EXPECT_EQ(FindGuidReplacement(replacements, other), &other);
    EXPECT_EQ(NewGuid().tag, 0u);
}

TEST_F(WindowlessRoot, FactoriesAnswer) {
    EXPECT_TRUE(Root().CreateHierarchy(false, false));
    EXPECT_TRUE(Root().CreateSchemaSelection());
    EXPECT_TRUE(Root().CreateImageParser());
    EXPECT_TRUE(Root().CreateXMLNode());
    EXPECT_FALSE(Root().CreateXMLSaxParser(nullptr));
    EXPECT_FALSE(Root().LoadXMLNode(nullptr));
    EXPECT_TRUE(Root().CreateDropDownList(5));
    EXPECT_TRUE(Root().CreateDropDownList(13));
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(Root().CreateDropDownList(4));
    EXPECT_FALSE(Root().CreateDropDownList(14));
    EXPECT_EQ(log.Messages('e').size(), 2u);
    EXPECT_FALSE(Root().FindClassType("NoSuchClass"));
}

}  // namespace
}  // namespace roottest
