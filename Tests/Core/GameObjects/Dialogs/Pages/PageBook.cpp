#include "Tests/Core/GameObjects/Dialogs/Pages/PageBook.h"

#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/Panel.h"

namespace pagestest {

using namespace zk;
using gamepadtest::AddAs;

namespace {

void Place(CWidget& widget, float x, float y, float width, float height) {
    widget.SetPosition(vec2{x, y});
    widget.SetWidth(width);
    widget.SetHeight(height);
}

}  // namespace

void BuildBook(CHierarchy& h, const SBookPlan& plan) {
    auto* scene = AddAs<CHierarchyObject>(h, "CNonWideScene2D", "Scene");
    auto* book = AddAs<CPageContainer>(h, "CPageContainer", "Book", scene);
    if (!scene || !book) return;
    Place(*book, 100.0f, 100.0f, 600.0f, 400.0f);
    book->m_HasCommonPage = plan.commonPage;
    for (int page = 1; page <= plan.pages; ++page) {
        const std::string name = "Page" + std::to_string(page);
        auto* widget = AddAs<CWidget>(h, "CPage", name, book);
        Place(*widget, 0.0f, 0.0f, 600.0f, 400.0f);
        if (page > 1) widget->SetAlpha(0.0f);
        gamepadtest::AddProbe(h, widget, "OnShow", name);
    }
    if (plan.commonPage) {
        auto* common = AddAs<CWidget>(h, "CPanel", "Common", book);
        Place(*common, 0.0f, 360.0f, 600.0f, 40.0f);
        common->SetVisible(false);
    }
    if (plan.navigation) {
        for (const std::string& name : kNavigationNames) {
            const bool previous = name.rfind("Prev", 0) == 0;
            const bool extra = name.find("Extra") != std::string::npos;
            auto* widget = AddAs<CWidget>(h, extra ? "CPanel" : "CButton", name, scene);
            Place(*widget, previous ? 20.0f : 720.0f, extra ? 400.0f : 280.0f, 60.0f, 40.0f);
            if (previous) widget->SetAlpha(0.5f);
            reference_ptr<CWidget>& field = previous ? (extra ? book->m_PrevPage : book->m_PrevPageButton)
                                                     : (extra ? book->m_NextPage : book->m_NextPageButton);
            field = widget->GetSelf();
        }
    }
    if (plan.extra) plan.extra(h, *book, *scene);
}

PageBook::PageBook(const SBookPlan& plan) : m_Own(std::make_unique<gamepadtest::GamepadScene>()), m_Scene(m_Own.get()) {
    m_Loaded = m_Scene->Build([&plan](CHierarchy& h) { BuildBook(h, plan); });
    FindParts();
}

PageBook::PageBook(gamepadtest::GamepadScene& scene) : m_Scene(&scene), m_Loaded(scene.scene != nullptr) {
    FindParts();
}

void PageBook::FindParts() {
    if (m_Loaded) book = m_Scene->Find<CPageContainer>("Book");
}

std::vector<std::string> PageBook::Names() {
    std::vector<std::string> names;
    for (CHierarchyObject* child : book->GetChildren()) names.push_back(child->GetName());
    names.insert(names.end(), kNavigationNames.begin(), kNavigationNames.end());
    return names;
}

std::vector<std::string> PageBook::Fading() {
    std::vector<std::string> fading;
    for (const std::string& name : Names())
        if (std::shared_ptr<CWidget> widget = Widget(name); widget && widget->IsFading()) fading.push_back(name);
    return fading;
}

std::vector<std::string> PageBook::Shown() {
    std::vector<std::string> shown;
    for (const std::string& name : Names())
        if (std::shared_ptr<CWidget> widget = Widget(name); widget && widget->IsVisibleLocal()) shown.push_back(name);
    return shown;
}

std::vector<int32_t> PageBook::SupportedActions() {
    std::vector<int32_t> actions;
    book->GetSupportedGamepadActions(actions);
    return actions;
}

}  // namespace pagestest
