#pragma once
// Steps shared by the demo scripts that walk the main menu and the extras
// screen: the buttons' middles on the 1024 x 768 window, a click on the
// menu's "EXTRAS" once the menu takes clicks, the arrival on the extras
// screen, and a read-then-click once the pages' fades have run out.

#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoWalk.h"

#include "Core/Source/ProjectObjects/Project.h"

#include <memory>

namespace HostTest {

// The menu's "EXTRAS" (240 x 92 at 392, 660); the extras' default page's
// "CREDITS" (320 x 92 at 352, 260), "ACHIEVEMENTS" (at 352, 380) and "BACK"
// (at 352, 560); the pages' own "BACK" (240 x 92 at 392, 652); the
// courtyard's "BACK" sign (160 x 64 at 32, 672).
constexpr int kMenuExtrasX = 512, kMenuExtrasY = 706;
constexpr int kExtrasCreditsX = 512, kExtrasCreditsY = 306;
constexpr int kExtrasAchievementsX = 512, kExtrasAchievementsY = 426;
constexpr int kExtrasToMenuX = 512, kExtrasToMenuY = 606;
constexpr int kExtrasPageBackX = 512, kExtrasPageBackY = 698;
constexpr int kCourtyardBackX = 112, kCourtyardBackY = 704;
// Passes after a click before a page's look is read: the pages fade for
// 0.2 s (13 passes of 16 ms).
constexpr int kExtrasSettlePasses = 30;

template <class State>
class DemoMenuScript : public DemoStageScript<State> {
public:
    using DemoStageScript<State>::DemoStageScript;

protected:
    // Clicks "EXTRAS" once the menu takes clicks and goes on to `next`.
    bool ClickWhenMenuTakesClicks(const std::shared_ptr<zk::CProject>& project, State next) {
        if (!MenuTakesClicks(project, this->Passes())) return true;
        PushLeftClick(this->WindowId(), kMenuExtrasX, kMenuExtrasY);
        this->Enter(next);
        return true;
    }

    // Goes on to `next` once the extras screen stands.
    bool EnterAtExtras(const std::shared_ptr<zk::CProject>& project, State next) {
        if (ArrivedAt(project, "Extras")) this->Enter(next);
        return true;
    }

    // Once the fades have run out: reads, then clicks and goes on to `next`.
    template <class Read>
    bool Settled(Read read, int x, int y, State next) {
        if (this->Passes() < kExtrasSettlePasses) return true;
        read();
        PushLeftClick(this->WindowId(), x, y);
        this->Enter(next);
        return true;
    }
};

}  // namespace HostTest
