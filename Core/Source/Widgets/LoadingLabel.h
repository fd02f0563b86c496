#pragma once
// CLoadingLabel: a prefix followed by a progress text that grows one byte
// per step ("Loading", "Loading.", "Loading..", "Loading...", then the
// prefix again), for loading screens. The prefix keeps its place while the
// progress grows, so a centred or right-aligned label does not jump.

#include "Core/Source/Widgets/BaseLabel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CLoadingLabel : public CBaseLabel {
    ZK_RTTI_CLASS(CLoadingLabel)

public:
    CLoadingLabel() noexcept;

    // The widget's steps and the caption: the font metrics and the layout
    // come on first need.
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // The label's update, then the next step once "Time to change" passed.
    void Update(float timeStep) override;
    // Placed by the width of the prefix, not of the whole line.
    float GetLineOffsetX(unsigned line) override;

    const std::string& GetProgressText() const { return m_ProgressText; }
    const std::string& GetPrefixText() const { return m_PrefixText; }
    const std::string& GetShownText() const { return m_ShownText; }
    int32_t GetStep() const { return m_Step; }
    float GetTimeToChange() const { return m_TimeToChange; }

private:
    // One step of the cycle: the prefix, or one more byte of the progress.
    void Advance();
    // The width of the untranslated prefix in the font of the line.
    float MeasurePrefix(unsigned line);

    std::string m_ProgressText = "...";    // "Progress text"
    std::string m_PrefixText = "Loading";  // "Prefix text"
    std::string m_ShownText;
    int32_t m_Step = 0;           // bytes of the progress text shown
    float m_TimeToChange = 0.5f;  // "Time to change"
    float m_Timer = 0.0f;         // seconds since the last step
};

}  // namespace zk
