#pragma once
// Extras pages as a map file gives them: a page container "Pages" with the
// pages of a layout (each with its "Parent Page", its fade switches, and a
// recording action under each of its three events), written by the
// engine's writer and loaded back through the real loader, in a game
// hierarchy or in one made for the tools. Pages start hidden and
// transparent, so that their fades go from none to full and back. What the
// pages raise goes into one journal, triggers and actions in firing order.

#include "Core/Source/GameObjects/ExtrasPageContainer.h"
#include "Tests/Core/GameObjects/Extras/XtrJournal.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xtrtest {

struct SXtrPage {
    SXtrPage(std::string pageName, std::string parentName, bool fadeSwitches = true, std::string underName = "")
        : name(std::move(pageName)), parent(std::move(parentName)), fades(fadeSwitches), under(std::move(underName)) {}
    std::string name;
    std::string parent;  // "Parent Page"; empty for a root page
    bool fades;          // the three fade switches
    // The object the page lies under: the container when empty.
    std::string under;
};

// Adds a test's own objects to the map being written; the pages written so
// far by name.
using XtrMoreObjects =
    std::function<void(actiontest::ActionWorld& world, const std::map<std::string, zk::HierarchyObjectPtr>& pages)>;

struct SXtrPagesLayout {
    std::vector<SXtrPage> pages;
    std::string defaultPage;
    std::string activePage;  // saved as "Active Page"
    XtrMoreObjects more;
};

// The pages A (root, the default), B and C (children of A), D (child of B,
// lying under B) and E (child of D, lying under D).
SXtrPagesLayout FivePages();

class PagesWorld {
public:
    explicit PagesWorld(const SXtrPagesLayout& layout, bool toolHierarchy = false);
    ~PagesWorld();
    PagesWorld(const PagesWorld&) = delete;
    PagesWorld& operator=(const PagesWorld&) = delete;

    bool Ready() const { return container != nullptr; }
    std::shared_ptr<zk::CExtrasPage> Page(const std::string& name) const;
    // The hierarchy enters (leaves) its location.
    void Enter();
    void Leave();
    // "<page> <state> <fade> <visible|hidden>", pages in layout order.
    std::vector<std::string> Pages() const;
    Journal Take() { return journal.Take(); }

    JournalScope journal;
    actiontest::ActionWorld world;
    std::shared_ptr<zk::CHierarchy> hierarchy;
    std::shared_ptr<zk::CExtrasPageContainer> container;

private:
    void Build(bool toolHierarchy);

    SXtrPagesLayout m_Layout;
    std::unique_ptr<projecttest::TriggerLog> m_Heard;
};

// The journal of one raised event: its trigger, then its actions with the
// page's fade at that moment.
Journal Raised(const std::string& page, const std::string& event, const std::string& fade);
// Several raised events, in order: {page, event, fade}.
Journal RaisedAll(const std::vector<std::vector<std::string>>& events);

}  // namespace xtrtest
