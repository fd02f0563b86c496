// The value forwards of the reflected field types over the chunk stream:
// written by the saver, read back by the loader, with the bytes each moved.

#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/RTTI/Serialization/SerializationForwards.h"
#include "Include/Reference/ReferencePtr.h"
#include "Tests/Core/RTTI/Serialization/SerialTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace sertest {
namespace {

using namespace zk;

TEST(SerializationForwards, ValuesRoundTripWithTheirByteCounts) {
    const uint8_t raw[5] = {1, 2, 3, 0xFE, 0xFF};
    const std::string text = "Hello, chunk";
    MORL_GUID guid = NewGuid();
    guid.tag = 7;
    MORL_GUID target = NewGuid();
    const color shade{1.0f, 0.5f, 0.0f, 0.25f};

    SBuffer buffer;
    {
        CGameSaver saver;
        ASSERT_TRUE(saver.Initialize(buffer.writer));
        ASSERT_TRUE(saver.BeginChunk(3, 1, false));
        EXPECT_EQ(SerializeBytes(saver, raw, 5), 5u);
        EXPECT_EQ(SerializeString(saver, &text, 0), 1u + text.size());
        EXPECT_EQ(SerializeGuidBytes(saver, &guid, sizeof(guid)), 16u);
        EXPECT_EQ(SerializeGuidBytes(saver, &target, sizeof(target)), 16u);
        EXPECT_EQ(SaveColor(saver, shade), 4u);
        EXPECT_EQ(SaveColor(saver, color{2.0f, -1.0f, 0.0f, 1.0f}), 4u);  // held to a byte
        saver.EndChunk();
        ASSERT_TRUE(saver.Finalize());
    }

    CGameLoader loader;
    ASSERT_TRUE(loader.InitLoader(ReaderOver(buffer.Contents())));
    uint8_t version = 0;
    ASSERT_TRUE(loader.BeginChunk(3, version));
    uint8_t readRaw[5] = {};
    EXPECT_EQ(SerializeBytes(loader, readRaw, 5), 5u);
    EXPECT_EQ(std::memcmp(readRaw, raw, 5), 0);
    std::string readText;
    EXPECT_EQ(SerializeString(loader, &readText, 0), 1u + text.size());
    EXPECT_EQ(readText, text);
    MORL_GUID readGuid;
    EXPECT_EQ(SerializeGuidBytes(loader, &readGuid, sizeof(readGuid)), 16u);
    EXPECT_EQ(std::memcmp(&readGuid, &guid, 16), 0);
    EXPECT_EQ(readGuid.tag, 0u);  // the tag belongs to the loaded copy

    base_reference_ptr reference;
    EXPECT_EQ(LoadReferenceGuid(loader, reference), 16u);
    EXPECT_EQ(std::memcmp(&reference.GetGuid(), &target, 16), 0);
    EXPECT_FALSE(reference.HasCachedObject());

    color readShade;
    EXPECT_EQ(LoadColor(loader, readShade), 4u);
    EXPECT_FLOAT_EQ(readShade.r, 1.0f);
    EXPECT_FLOAT_EQ(readShade.g, 127.0f / 255.0f);  // 0.5 × 255 truncated
    EXPECT_FLOAT_EQ(readShade.b, 0.0f);
    EXPECT_FLOAT_EQ(readShade.a, 63.0f / 255.0f);
    EXPECT_EQ(LoadColor(loader, readShade), 4u);
    EXPECT_FLOAT_EQ(readShade.r, 1.0f);
    EXPECT_FLOAT_EQ(readShade.g, 0.0f);
    EXPECT_FLOAT_EQ(readShade.a, 1.0f);

    // An unbound loader or saver moves nothing, and the value stays.
    CGameLoader unbound;
    EXPECT_EQ(SerializeBytes(unbound, readRaw, 5), 0u);
    EXPECT_EQ(SerializeString(unbound, &readText, 0), 0u);
    EXPECT_EQ(LoadColor(unbound, readShade), 0u);
    EXPECT_FLOAT_EQ(readShade.r, 1.0f);
    CGameSaver idle;
    EXPECT_EQ(SerializeGuidBytes(idle, &guid, sizeof(guid)), 0u);
    EXPECT_EQ(SaveColor(idle, shade), 0u);
}

TEST(SerializationForwards, ALoadedColourWordSplitsIntoItsChannels) {
    SBuffer buffer;
    {
        CGameSaver saver;
        ASSERT_TRUE(saver.Initialize(buffer.writer));
        ASSERT_TRUE(saver.BeginChunk(3, 1, true));
        saver.WriteDword(0x80FF4000u);  // a 0x80, r 0xFF, g 0x40, b 0x00
        saver.EndChunk();
        ASSERT_TRUE(saver.Finalize());
    }
    CGameLoader loader;
    ASSERT_TRUE(loader.InitLoader(ReaderOver(buffer.Contents())));
    uint8_t version = 0;
    ASSERT_TRUE(loader.BeginChunk(3, version));
    color out;
    ASSERT_EQ(LoadColor(loader, out), 4u);
    EXPECT_FLOAT_EQ(out.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(out.r, 1.0f);
    EXPECT_FLOAT_EQ(out.g, 64.0f / 255.0f);
    EXPECT_FLOAT_EQ(out.b, 0.0f);
}

}  // namespace
}  // namespace sertest
