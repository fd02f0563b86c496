#pragma once
// CCurveTrack: a track that drives its target property from one to four
// curves of the curve service (one per component: x, y, z, w or r, g, b,
// a) instead of keys, sampling them at its local time every frame. It
// counts as a keyed track (three keys), so the scenario plays it like one.
// Its curves are its custom data, in binary and XML saves alike.

#include "Core/Source/Objects/Track.h"

#include <memory>
#include <vector>

namespace zk {

class ICurve;

class CCurveTrack : public CTrack {
    ZK_RTTI_CLASS(CCurveTrack)

public:
    // The custom-data version written and the only one read.
    static constexpr uint32_t kCurveDataVersion = 0;

    CCurveTrack() noexcept = default;

    int32_t GetKeyCount() override { return 3; }
    bool ReduceKeys() override { return false; }
    void ApplyTime(float time) override;
    // The largest knot time of its curves; 0 without curves.
    float GetDuration() override;
    void SetTime(float time) override;
    // Adds curves (each with one knot at (0, 0)) until the target's type
    // has one per component; surplus curves stay.
    void RebuildCurves();

    const std::vector<std::shared_ptr<ICurve>>& GetCurves() const { return m_Curves; }
    std::vector<std::shared_ptr<ICurve>>& GetCurves() { return m_Curves; }

    void Update(float timeStep) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    bool LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context) override;
    bool SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) override;
    bool HasCustomData(bool) override { return true; }

private:
    std::vector<std::shared_ptr<ICurve>> m_Curves;
};

}  // namespace zk
