#pragma once
// CLocalizedWidget: a widget, and with it everything below it, that shows
// only when the game runs in one of the languages of "Visible
// Localizations". The language is the one the engine's file system picked at
// start; letter case does not matter. An empty list keeps it hidden.

#include "Core/Source/Widgets/Widget.h"

#include <string>
#include <vector>

namespace zk {

class CLocalizedWidget : public CWidget {
    ZK_RTTI_CLASS(CLocalizedWidget)

public:
    CLocalizedWidget() noexcept = default;

    // Lower-cases the entries in place and sets the visible-in-this-language
    // flag when an entry equals the current language; the flag is never
    // cleared here.
    void UpdateLanguageVisibility();
    bool IsVisibleInLanguage() const { return m_VisibleInLanguage; }
    const std::vector<std::string>& GetVisibleLocalizations() const { return m_VisibleLocalizations; }

    // --- Inherited operations ---
    // False unless the language matched; then the visible object's answer.
    bool IsVisible() override;
    void OnLoad() override;
    void Initialize(CHierarchy* hierarchy) override;

private:
    std::vector<std::string> m_VisibleLocalizations;  // "Visible Localizations"
    bool m_VisibleInLanguage = false;
};

}  // namespace zk
