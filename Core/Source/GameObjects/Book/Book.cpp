// CBook: its fields, load, editor changes and page look-ups.

#include "Core/Source/GameObjects/Book/Book.h"

#include "Core/Source/GameObjects/Book/BookHintHook.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageSwitcher.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBook, CPanel, 0)

namespace {

const char kPagesRules[] =
    "The number of pages must be even. Page with index 0 must be front cover or empty. First page inside the book "
    "must have index 1. Page with last index must be back cover or empty. Every page visible on the left side of the "
    "book must have odd index and every page on the right side must have even index.";
const char kSoundFilter[] = "Sounds (*.snd *.wav);; Sound script (*.snd);; WAV (*.wav)";

bool IsOdd(int32_t value) { return value % 2 != 0; }

}  // namespace

bool CBook::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBook;
    FieldTable<C> fields(type);
    fields.Category("Book pages settings");
    fields.Field("Pages", &C::m_Pages).Description(kPagesRules);
    fields.Category("");
    fields.Field("Page switchers", &C::m_PageSwitchers);
    fields.Category("Book pages settings");
    fields.Field("Page flip time", &C::m_PageFlipTime);
    fields.Field("Current page number", &C::m_CurrentPageNumber);
    fields.Field("Allow closing on front cover", &C::m_AllowClosingOnFrontCover)
        .Description(
            "If this option is disabled then the book cannot be closed on front cover (but it can be opened if it is "
            "closed at start at front cover)");
    fields.Field("Allow closing on back cover", &C::m_AllowClosingOnBackCover)
        .Description(
            "If this option is disabled then the book cannot be closed on back cover (but it can be opened if it is "
            "closed at start at back cover)");
    fields.Category("Custom book positions");
    fields.Field("Use custom positions", &C::m_UseCustomPositions);
    fields.Field("On front cover", &C::m_OnFrontCover).Description("Red cross position");
    fields.Field("On normal page", &C::m_OnNormalPage).Description("Green cross position");
    fields.Field("On back cover", &C::m_OnBackCover).Description("Blue cross position");
    fields.Category("");
    fields.Field("Page flip sound", &C::m_PageFlipSound, kFieldResourceName).FileFilter(kSoundFilter);
    fields.Field("Hint Hook", &C::m_HintHook, kFieldFlag1);
    return true;
}

CBook::~CBook() = default;

// --- Load and editor changes ---

void CBook::OnLoad() {
    CPanel::OnLoad();
    if (m_CurrentPageNumber < 0 || m_CurrentPageNumber >= GetPageCount()) m_CurrentPageNumber = 0;
    if (m_PageFlipTime <= kMinFlipTime) m_PageFlipTime = kMinFlipTime;
    const auto self = rtti_pointer_cast<CBook>(GetSelf());
    const int32_t left = GetLeftPageIndex();
    const int32_t right = GetRightPageIndex();
    ForEachPage([&](int32_t index, const std::shared_ptr<CBookPage>& page) {
        page->SetPageIndex(index);
        page->SetFlipTime(m_PageFlipTime);
        page->SetBook(self);
        if (index == left || index == right) {
            page->m_Active = true;
            page->m_Visited = true;
        } else {
            page->m_Active = false;
        }
    });
    for (const reference_ptr<CBookPageSwitcher>& entry : m_PageSwitchers)
        if (std::shared_ptr<CBookPageSwitcher> switcher = entry.lock()) switcher->SetBook(self);
    ApplyCustomPosition();
    UpdatePageVisibility();
    UpdateSwitchers(HasPreviousPage(), HasNextPage(), true);
    if (!IsEditorMode() && !m_HintHook.lock()) AttachHintHook();
}

void CBook::AttachHintHook() {
    // A hook child that came with the hierarchy but lost its reference is
    // taken up again rather than doubled.
    std::shared_ptr<CBookHintHook> hook = HierarchyObjectAs<CBookHintHook>(FindChild(kHintHookName));
    if (!hook) hook = CreateChildAs<CBookHintHook>(kHintHookName);
    if (!hook) return;
    m_HintHook = hook;
    hook->m_Book = GetSelf();
}

std::shared_ptr<CHintLogicObjectHook> CBook::GetHintHook() const { return m_HintHook.lock(); }

void CBook::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    if (name == "Current page number") {
        const int32_t count = GetPageCount();
        if (m_CurrentPageNumber >= count && m_CurrentPageNumber != 0) {
            // Reported again, so the corrected value is handled in turn.
            m_CurrentPageNumber = count > 0 ? count - 1 : 0;
            FirePropertyChange(field);
        }
        if (m_CurrentPageNumber < 0) {
            m_CurrentPageNumber = 0;
            FirePropertyChange(field);
        }
        ApplyCustomPosition();
        UpdatePageVisibility();
        UpdateSwitchers(HasPreviousPage(), HasNextPage(), true);
    } else if (name == "Use custom positions" || name == "On front cover" || name == "On normal page" ||
               name == "On back cover") {
        ApplyCustomPosition();
    }
}

void CBook::ApplyCustomPosition() {
    if (!m_UseCustomPositions) return;
    if (m_CurrentPageNumber == 0)
        SetPosition(m_OnFrontCover);
    else if (m_CurrentPageNumber == GetPageCount() - 1)
        SetPosition(m_OnBackCover);
    else
        SetPosition(m_OnNormalPage);
}

void CBook::UpdatePageVisibility() {
    ForEachPage([&](int32_t index, const std::shared_ptr<CBookPage>& page) {
        // Turned left pages and unturned right pages all stay shown; the
        // leaves' scales hide the turned sides.
        const bool shown = IsOdd(index) ? index <= m_CurrentPageNumber : index >= m_CurrentPageNumber;
        page->SetVisible(shown);
    });
}

vec2 CBook::Lerp(const vec2& from, const vec2& to, float t) {
    return vec2{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

// --- Pages and spreads ---

bool CBook::IsPageVisible(const std::shared_ptr<CBookPage>& page) {
    const int32_t index = IndexOfPage(page);
    return index >= 0 && AreOnSameSpread(index, m_CurrentPageNumber);
}

int32_t CBook::IndexOfPage(const std::shared_ptr<CBookPage>& page) const {
    if (!page) return -1;
    for (size_t i = 0; i < m_Pages.size(); ++i)
        if (m_Pages[i].lock() == page) return static_cast<int32_t>(i);
    return -1;
}

std::shared_ptr<CBookPage> CBook::GetPage(int32_t index) const {
    return IsValidPageIndex(index) ? m_Pages[static_cast<size_t>(index)].lock() : nullptr;
}

bool CBook::IsValidPageIndex(int32_t index) const { return index >= 0 && index < GetPageCount(); }

int32_t CBook::GetLeftPageIndex() const {
    return IsOdd(m_CurrentPageNumber) ? m_CurrentPageNumber : m_CurrentPageNumber - 1;
}

int32_t CBook::GetRightPageIndex() const {
    return IsOdd(m_CurrentPageNumber) ? m_CurrentPageNumber + 1 : m_CurrentPageNumber;
}

int32_t CBook::GetOtherSideIndex(int32_t index) { return IsOdd(index) ? index - 1 : index + 1; }

bool CBook::AreOnSameSpread(int32_t a, int32_t b) {
    if (a < 0 || b < 0) return false;
    if (a == b) return true;
    const int32_t odd = IsOdd(a) ? a : b;
    const int32_t even = IsOdd(a) ? b : a;
    return !IsOdd(even) && IsOdd(odd) && odd == even - 1;
}

bool CBook::HasNextPage() const { return IsValidPageIndex(GetRightPageIndex() + 1); }

bool CBook::HasPreviousPage() const { return IsValidPageIndex(GetLeftPageIndex() - 1); }

bool CBook::IsAnyPageDragged() const {
    bool dragged = false;
    ForEachPage([&](int32_t, const std::shared_ptr<CBookPage>& page) { dragged = dragged || page->IsDragging(); });
    return dragged;
}

bool CBook::IsAnyPageFlippingLeft() const {
    bool flipping = false;
    ForEachPage(
        [&](int32_t, const std::shared_ptr<CBookPage>& page) { flipping = flipping || page->IsFlippingLeft(); });
    return flipping;
}

bool CBook::IsAnyPageFlippingRight() const {
    bool flipping = false;
    ForEachPage(
        [&](int32_t, const std::shared_ptr<CBookPage>& page) { flipping = flipping || page->IsFlippingRight(); });
    return flipping;
}

bool CBook::IsOtherPageFlipping(int32_t index) const {
    const int32_t other = GetOtherSideIndex(index);
    bool flipping = false;
    ForEachPage([&](int32_t each, const std::shared_ptr<CBookPage>& page) {
        if (each != index && each != other && page->IsFlipping()) flipping = true;
    });
    return flipping;
}

}  // namespace zk
