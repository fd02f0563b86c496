#pragma once
// Classes: CZContentEar, CZContentOwnScene
// Test classes of the zoom-content tests: an ear that writes a line into the
// log when a trigger it is connected to fires (so triggers and logged
// actions show in one order), and a zoom scene of a class of its own.

#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zcontenttest {

class CZContentEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CZContentEar)
public:
    CZContentEar() = default;
    // Reflected "Heard": logs "heard <note>" as a message.
    void Heard();

    std::string note;
};

// Derived from the zoom scene; contents do not take it for theirs.
class CZContentOwnScene : public zk::CZoomScene {
    ZK_RTTI_CLASS(CZContentOwnScene)
public:
    CZContentOwnScene() noexcept = default;
};

}  // namespace zcontenttest
