#pragma once
// Classes: CZContentEar, CZContentOwnScene
// Test classes of the zoom-content tests: an ear that writes a line into the
// log when a trigger it is connected to fires (so triggers and logged
// actions show in one order), and a zoom scene of a class of its own.

#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>
#include <vector>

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

namespace zk {
class CHierarchy;
}  // namespace zk

namespace zcontenttest {

// Ears on triggers of objects under test, in a hierarchy of their own: each
// logs "heard <object>.<trigger>" when its trigger fires.
class EarLog {
public:
    EarLog();
    ~EarLog();
    EarLog(const EarLog&) = delete;
    EarLog& operator=(const EarLog&) = delete;

    // False when a trigger cannot be connected.
    bool Listen(const std::shared_ptr<zk::CHierarchyObject>& source, const std::vector<std::string>& triggers);

private:
    struct SConnection {
        std::weak_ptr<zk::CHierarchyObject> source;
        std::string trigger;
        std::shared_ptr<CZContentEar> ear;
    };
    std::shared_ptr<zk::CHierarchy> m_Ears;
    std::vector<SConnection> m_Connections;
};

}  // namespace zcontenttest
