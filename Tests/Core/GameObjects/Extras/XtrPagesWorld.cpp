// The extras tests' pages world.

#include "Tests/Core/GameObjects/Extras/XtrPagesWorld.h"

#include "Core/Source/Morl.h"

#include <gtest/gtest.h>

namespace xtrtest {

namespace {

const char* const kPageEvents[] = {"OnShowPage", "OnShowChildPage", "OnHidePage"};
constexpr const char* kPagesFile = "pages.morlmap";

}  // namespace

SXtrPagesLayout FivePages() {
    return SXtrPagesLayout{
        {{"A", ""}, {"B", "A"}, {"C", "A"}, {"D", "B", true, "B"}, {"E", "D", true, "D"}}, "A", "", {}};
}

PagesWorld::PagesWorld(const SXtrPagesLayout& layout, bool toolHierarchy) : m_Layout(layout) { Build(toolHierarchy); }

void PagesWorld::Build(bool toolHierarchy) {
    const SXtrPagesLayout& layout = m_Layout;
    zk::HierarchyObjectPtr pages = world.Add("CExtrasPageContainer", "Pages");
    std::map<std::string, zk::HierarchyObjectPtr> written;
    for (const SXtrPage& entry : layout.pages) {
        zk::HierarchyObjectPtr under = entry.under.empty() ? pages : written.at(entry.under);
        zk::HierarchyObjectPtr page = world.Add("CExtrasPage", entry.name, under);
        ASSERT_TRUE(page) << entry.name;
        written[entry.name] = page;
        auto typed = projecttest::HeldAs<zk::CExtrasPage>(page);
        typed->SetColor(zk::color{1.0f, 1.0f, 1.0f, 0.0f});
        typed->SetVisible(false);
        typed->m_FadeInOnShow = typed->m_FadeOutOnHide = typed->m_FadeOutOnChildShow = entry.fades;
        for (const char* event : kPageEvents)
            ASSERT_TRUE(world.Add("CXtrRecordAction", std::string(event) + CXtrRecordAction::kNameSuffix, page));
    }
    for (const SXtrPage& entry : layout.pages)
        if (!entry.parent.empty()) ASSERT_TRUE(world.Link(written[entry.name], "Parent Page", written.at(entry.parent)));
    if (!layout.defaultPage.empty()) ASSERT_TRUE(world.Link(pages, "Default Page", written.at(layout.defaultPage)));
    if (!layout.activePage.empty()) ASSERT_TRUE(world.Link(pages, "Active Page", written.at(layout.activePage)));
    if (layout.more) layout.more(world, written);
    hierarchy = world.SaveAndLoad(kPagesFile);
    ASSERT_TRUE(hierarchy);
    if (toolHierarchy) {
        hierarchy = zk::CMorl::Morl()->CreateHierarchy(true, false);
        ASSERT_TRUE(hierarchy->Load(world.Game() + "/" + kPagesFile, true));
    }
    container = projecttest::FindAs<zk::CExtrasPageContainer>(hierarchy, "Pages");
    ASSERT_TRUE(container);
    m_Heard = std::make_unique<projecttest::TriggerLog>(journal.Shared());
    for (const SXtrPage& entry : layout.pages)
        ASSERT_TRUE(m_Heard->Listen(Page(entry.name), {kPageEvents[0], kPageEvents[1], kPageEvents[2]}));
}

PagesWorld::~PagesWorld() {
    m_Heard.reset();
    if (hierarchy && hierarchy != world.Loaded()) hierarchy->Finalize();
}

std::shared_ptr<zk::CExtrasPage> PagesWorld::Page(const std::string& name) const {
    return projecttest::FindAs<zk::CExtrasPage>(hierarchy, name);
}

void PagesWorld::Enter() { hierarchy->EnterLocation(); }

void PagesWorld::Leave() { hierarchy->LeaveLocation(); }

std::vector<std::string> PagesWorld::Pages() const {
    std::vector<std::string> out;
    for (const SXtrPage& entry : m_Layout.pages) {
        std::shared_ptr<zk::CExtrasPage> page = Page(entry.name);
        if (!page) {
            out.push_back(entry.name + " (gone)");
            continue;
        }
        out.push_back(entry.name + " " + std::to_string(page->GetPageState()) + " " + FadeOf(*page) + " " +
                      (page->IsVisibleLocal() ? "visible" : "hidden"));
    }
    return out;
}

Journal Raised(const std::string& page, const std::string& event, const std::string& fade) {
    return {page + "." + event, page + "." + event + " actions [" + fade + "]"};
}

Journal RaisedAll(const std::vector<std::vector<std::string>>& events) {
    Journal all;
    for (const std::vector<std::string>& event : events) {
        Journal one = Raised(event.at(0), event.at(1), event.at(2));
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

}  // namespace xtrtest
