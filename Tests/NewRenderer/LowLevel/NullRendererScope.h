#pragma once
// A started null renderer for the length of a test, with the buffer pools
// registered the way the renderer facade registers them.

#include "NewRenderer/Source/LowLevel/Null/NullRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/IndexBufferManager.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace renderertest {

class NullRendererScope {
public:
    explicit NullRendererScope(bool withPools = true) : renderer(std::make_shared<zk::cNullRenderer>()) {
        initialized = renderer->Init(zk::OsWinData(), 800, 600);
        if (withPools) {
            vertexPool = std::make_shared<zk::CGfxVertexBufferManager>();
            indexPool = std::make_shared<zk::CGfxIndexBufferManager>();
            zk::CGfxVertexBufferManager::SetInstance(vertexPool);
            zk::CGfxIndexBufferManager::SetInstance(indexPool);
        }
    }
    ~NullRendererScope() {
        vertexPool.reset();
        indexPool.reset();
        renderer->Finalize();
    }
    NullRendererScope(const NullRendererScope&) = delete;
    NullRendererScope& operator=(const NullRendererScope&) = delete;

    std::shared_ptr<zk::cNullRenderer> renderer;
    std::shared_ptr<zk::CGfxVertexBufferManager> vertexPool;
    std::shared_ptr<zk::CGfxIndexBufferManager> indexPool;
    bool initialized = false;
};

}  // namespace renderertest
