// The decoders' scratch pool: blocks are reused, kept up to 512 KiB free,
// and freed with the last decoder.

#include "Audio/Source/Audio2/DecoderBase.h"
#include "Audio/Source/Audio2/WaveDecoder.h"

#include <gtest/gtest.h>

namespace {

TEST(DecoderPool, ReusesBlocksAndKeepsAtMostHalfAMebibyteFree) {
    zk::cWaveDecoder keepAlive;  // the pool lives while decoders do
    zk::cDecoderBase::FreePool();
    const auto before = zk::cDecoderBase::GetPoolStats();
    void* a = zk::cDecoderBase::GetPoolBuffer(300000);
    void* b = zk::cDecoderBase::GetPoolBuffer(224288);
    void* c = zk::cDecoderBase::GetPoolBuffer(1000);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().blockCount, before.blockCount + 3);
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().bytesInUse, before.bytesInUse + 525288);
    zk::cDecoderBase::ReturnPoolBuffer(a);
    zk::cDecoderBase::ReturnPoolBuffer(b);  // 300,000 + 224,288 = 524,288: kept
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().freeBytes, 524288u);
    zk::cDecoderBase::ReturnPoolBuffer(c);  // would pass the limit: freed
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().freeBytes, 524288u);
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().blockCount, before.blockCount + 2);
    // A request that fits a free block takes it (newest first).
    void* again = zk::cDecoderBase::GetPoolBuffer(200000);
    EXPECT_EQ(again, b);
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().freeBytes, 300000u);
    zk::cDecoderBase::ReturnPoolBuffer(again);
    zk::cDecoderBase::ReturnPoolBuffer(nullptr);
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().bytesInUse, before.bytesInUse);
    zk::cDecoderBase::FreePool();
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().freeBytes, 0u);
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().blockCount, before.blockCount);
}

TEST(DecoderPool, TheLastDecoderFreesThePool) {
    {
        zk::cWaveDecoder decoder;
        zk::cDecoderBase::ReturnPoolBuffer(zk::cDecoderBase::GetPoolBuffer(4096));
        EXPECT_GT(zk::cDecoderBase::GetPoolStats().freeBytes, 0u);
    }
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().liveDecoders, 0);
    EXPECT_EQ(zk::cDecoderBase::GetPoolStats().freeBytes, 0u);
}

}  // namespace
