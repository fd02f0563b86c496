#pragma once
// The played game of the item widget's tests: a location map written by the
// engine's writer into a temporary game folder and played through the real
// project with its input queue, cursor service and HUD. Level1 holds the
// scene "Level1Scene" (its view 1024 x 768), the HUD "HUD", the plain widget
// "Area" over the whole view (loose item widgets are laid there) and:
// - "KeyDef": item "Key", fixed aspect ratio, default look "KeyLook"
//   (80 x 40, hot spot (10, 5) from its centre, enter and leave notes
//   "key enter" and "key leave"), the held look "KeyHeldLook" (kind 4,
//   40 x 40, hit mask "half.bmp" with its left half set) and the slot look
//   "KeySlotLook" (kind 2, 60 x 30);
// - "GemDef": item "Gem", no fixed aspect ratio, default look "GemLook"
//   (30 x 60);
// - "FxDef": item "Spark", look "SparkLook" (20 x 20), the fly effect
//   template "FlyFx" (a finite effect file);
// - the owners "Owner" (100 x 100 at (300, 300)), "CloseUpOwner" (64 x 64 at
//   (700, 300), cursor type 7, no cursor context) and "ClickOwner" (a probe
//   that counts the clicks its item reports), each with notes on its
//   animation events ("<owner> start" and "<owner> end").

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHUD;
class CItemV2Instance;
class CItemV2Widget;
class CParticleEffect2D;
}  // namespace zk

namespace widtest {

using WidLines = std::vector<std::string>;

// A definition whose items trail a fly effect: the template it names.
class CWidFlyFxDef : public zk::CItemV2Def {
    ZK_RTTI_CLASS(CWidFlyFxDef)
public:
    CWidFlyFxDef() = default;
    std::shared_ptr<zk::CParticleEffect2D> GetFlyFxTemplate() override;
    zk::reference_ptr<zk::CParticleEffect2D> m_FlyFx;  // "Fly FX"
};

// An owner that counts the clicks its item's widget reports.
class CWidClickOwner : public zk::CItemV2Owner {
    ZK_RTTI_CLASS(CWidClickOwner)
public:
    CWidClickOwner() noexcept = default;
    void OnItemWidgetClicked(const std::shared_ptr<zk::CItemV2Widget>& widget) override;
    std::vector<std::shared_ptr<zk::CItemV2Widget>> clicked;
};

inline constexpr double kWidFrame = 0.05;

class WidGame : public projecttest::MapGame {
public:
    WidGame();
    ~WidGame();

    bool Ready() const { return m_Ready; }
    // A new item of the named definition.
    std::shared_ptr<zk::CItemV2Instance> Make(const std::string& definition);
    // The item's widget, laid loose into "Area" with its pivot at the point.
    std::shared_ptr<zk::CItemV2Widget> Loose(const std::shared_ptr<zk::CItemV2Instance>& item, const zk::vec2& at);
    // The item inserted into the named owner without a flight; its widget.
    std::shared_ptr<zk::CItemV2Widget> Held(const std::shared_ptr<zk::CItemV2Instance>& item, const std::string& owner);
    // The centre of the widget on the screen.
    static zk::vec2 Centre(const std::shared_ptr<zk::CWidget>& widget);
    void MouseMove(const zk::vec2& at);
    void MouseClick(const zk::vec2& at);
    // The log actions' lines since the last call.
    WidLines Notes();

    zk::TestSupport::LogCapture log;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    std::shared_ptr<zk::CHUD> hud;
    std::shared_ptr<zk::CWidget> area;

private:
    bool m_Ready = false;
};

}  // namespace widtest
