#pragma once
// The chart drawable as the engine core sees it: a ring of integer samples
// for several series, stacked or not, over background bands.

#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"

#include <cstdint>

namespace zk {

class IGfxChart2D : public virtual IGfxObject2D {
public:
    // Every series white and every sample 0; the ring starts at row 0.
    virtual bool InitSeries(uint32_t seriesCount, uint32_t rowCount) = 0;
    // Into the current row; false for a series beyond the count.
    virtual bool SetValue(uint32_t series, int value) = 0;
    // Moves the current row on by rows, copying it into the rows skipped.
    virtual bool Advance(uint32_t rows) = 0;
    virtual bool IsStacked() const = 0;
    virtual bool SetStacked(bool stacked) = 0;
    virtual const color& GetSeriesColor(uint32_t series) const = 0;
    virtual bool SetSeriesColor(uint32_t series, const color& seriesColor) = 0;
    virtual int GetMinValue() const = 0;
    virtual bool SetMinValue(int value) = 0;
    virtual int GetMaxValue() const = 0;
    virtual bool SetMaxValue(int value) = 0;
    virtual int GetBandCount() const = 0;
    virtual bool SetBandCount(int count) = 0;
    virtual float GetWidth() const = 0;
    virtual bool SetWidth(float width) = 0;
    virtual float GetHeight() const = 0;
    virtual bool SetHeight(float height) = 0;
};

}  // namespace zk
