#include "Audio/Source/Audio2/DecoderBase.h"

#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <cstdlib>
#include <new>

namespace zk {
namespace {

struct PoolBlock {
    uint32_t capacity;  // requested size + 16
    uint32_t size;      // size asked for by the last borrower
    PoolBlock* next;
};

struct Pool {
    Mutex lock;
    PoolBlock* freeList = nullptr;
    uint32_t freeBytes = 0;
    uint32_t bytesInUse = 0;
    uint32_t blockCount = 0;
    int32_t liveDecoders = 0;
};

// Made on first use and never destroyed, so decoders destroyed during static
// destruction still find it.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

void FreeListLocked(Pool& pool) {
    while (pool.freeList) {
        PoolBlock* block = pool.freeList;
        pool.freeList = block->next;
        std::free(block);
        --pool.blockCount;
    }
    pool.freeBytes = 0;
}

}  // namespace

cDecoderBase::cDecoderBase() {
    Pool& pool = ThePool();
    ScopedLock lock(pool.lock);
    ++pool.liveDecoders;
}

cDecoderBase::~cDecoderBase() {
    Pool& pool = ThePool();
    ScopedLock lock(pool.lock);
    if (--pool.liveDecoders < 1) FreeListLocked(pool);
}

void* cDecoderBase::GetPoolBuffer(uint32_t bytes) {
    Pool& pool = ThePool();
    ScopedLock lock(pool.lock);
    const uint64_t wanted = uint64_t(bytes) + 16;
    if (wanted > UINT32_MAX) return nullptr;
    PoolBlock** link = &pool.freeList;
    PoolBlock* block = nullptr;
    while (*link) {
        if ((*link)->capacity >= wanted) {
            block = *link;
            *link = block->next;
            pool.freeBytes -= block->size;
            break;
        }
        link = &(*link)->next;
    }
    if (!block) {
        block = static_cast<PoolBlock*>(std::malloc(sizeof(PoolBlock) + wanted));
        if (!block) return nullptr;
        block->capacity = static_cast<uint32_t>(wanted);
        ++pool.blockCount;
    }
    block->size = bytes;
    block->next = nullptr;
    pool.bytesInUse += bytes;
    return block + 1;
}

void cDecoderBase::ReturnPoolBuffer(void* buffer) {
    if (!buffer) return;
    Pool& pool = ThePool();
    ScopedLock lock(pool.lock);
    PoolBlock* block = static_cast<PoolBlock*>(buffer) - 1;
    pool.bytesInUse -= block->size;
    if (uint64_t(block->size) + pool.freeBytes <= kPoolKeepBytes) {
        block->next = pool.freeList;
        pool.freeList = block;
        pool.freeBytes += block->size;
    } else {
        std::free(block);
        --pool.blockCount;
    }
}

void cDecoderBase::FreePool() {
    Pool& pool = ThePool();
    ScopedLock lock(pool.lock);
    FreeListLocked(pool);
}

SDecoderPoolStats cDecoderBase::GetPoolStats() {
    Pool& pool = ThePool();
    ScopedLock lock(pool.lock);
    return {pool.freeBytes, pool.bytesInUse, pool.blockCount, pool.liveDecoders};
}

}  // namespace zk
