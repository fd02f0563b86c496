#pragma once
// A page container as the tests want it, written to a map file and read
// back: the scene "Scene" holds the container "Book" with the pages
// "Page1".."PageN" (CPage, each with a probe action fired by its "OnShow"),
// optionally a last child "Common" (a panel) for "Has Common Page", and,
// beside the container, the navigation widgets "PrevButton", "NextButton"
// (buttons) and "PrevExtra", "NextExtra" (panels of the additional group).
// Pages after the first are written visible and transparent, so that their
// first fade-in takes the whole fade time; the previous-page widgets are
// written visible and half transparent, to show what the load makes of them.

#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/GameObjects/Dialogs/PageContainer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pagestest {

struct SBookPlan {
    int pages = 3;
    bool commonPage = false;
    bool navigation = true;
    // More objects, added after the book (the book and scene are found by
    // name in the hierarchy given).
    std::function<void(zk::CHierarchy&, zk::CPageContainer& book, zk::CHierarchyObject& scene)> extra;
};

// The navigation widgets in the order the tests list them.
inline const std::vector<std::string> kNavigationNames = {"PrevButton", "NextButton", "PrevExtra", "NextExtra"};

// Writes the book's hierarchy (for GamepadScene::Build).
void BuildBook(zk::CHierarchy& h, const SBookPlan& plan);

// A loaded book: the scene with the container, its pages and widgets.
class PageBook {
public:
    explicit PageBook(const SBookPlan& plan = {});
    // For a scene made elsewhere (the gamepad one): finds the parts.
    explicit PageBook(gamepadtest::GamepadScene& scene);

    bool Loaded() const { return m_Loaded && book; }
    gamepadtest::GamepadScene& Scene() { return *m_Scene; }
    std::shared_ptr<zk::CWidget> Widget(const std::string& name) { return m_Scene->Find<zk::CWidget>(name); }
    // The names of the book's pages and navigation widgets that are fading
    // now, and of those shown (their own flag), in page then navigation order.
    std::vector<std::string> Fading();
    std::vector<std::string> Shown();
    std::vector<int32_t> SupportedActions();
    // Lets every fade end (well past the fade time).
    void Settle() { m_Scene->Advance(0.5f); }

    std::shared_ptr<zk::CPageContainer> book;

private:
    void FindParts();
    std::vector<std::string> Names();

    std::unique_ptr<gamepadtest::GamepadScene> m_Own;
    gamepadtest::GamepadScene* m_Scene = nullptr;
    bool m_Loaded = false;
};

}  // namespace pagestest
