#pragma once
// CWidgetHitmapComponent: an editing aid placed under a widget. Pressing its
// "Generate hitmap" button builds a one-bit hit mask from a PNG or DDS image
// (its "Hitmap generation base", else the widget's own texture), writes it
// as "<image>_hitmap.bmp" next to the image through the file layer and sets
// the widget's "Hitmap file" to it. It does nothing while the game plays.

#include "Core/Source/Widgets/Components/WidgetComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CClassField;

class CWidgetHitmapComponent : public CWidgetComponent {
    ZK_RTTI_CLASS(CWidgetHitmapComponent)

public:
    // "Generation mode": the mask builder's kinds.
    static constexpr int32_t kDilatedMode = 0;
    static constexpr int32_t kPreciseMode = 1;
    // "Generation quality" 0 builds at this factor, any other value at 1.
    static constexpr int kFineQualityFactor = 2;
    static constexpr int kCoarseQualityFactor = 1;

    CWidgetHitmapComponent() noexcept = default;

    // Generates on a press of "Generate hitmap"; other changes do nothing.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // The whole generation; true when the mask was written and the
    // widget's "Hitmap file" set (or there is no widget to set).
    bool GenerateHitmap();
    // "Hitmap generation base", else the widget's "Texture Name", else its
    // "Texture"; empty when none names anything.
    std::string GetBaseImageName();

    int32_t m_GenerationMode = kDilatedMode;  // "Generation mode"
    int32_t m_GenerationQuality = 0;          // "Generation quality"
    std::string m_HitmapGenerationBase;       // "Hitmap generation base"
};

}  // namespace zk
