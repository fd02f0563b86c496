#pragma once
// The editable form of an effect parameter as the emitter and particle
// objects hold it (the curves live beside it), its registration as a group of
// sub-fields, and the copies between it and a descriptor's parameter.

#include "Core/Source/Effects/EffectTypes.h"
#include "Include/RTTI/FieldTable.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace zk {

class ICurve;

template <class T>
struct SEffectParamFields {
    T value{};
    T min{};
    T max{};
    bool useCurve = false;
    bool useRandom = false;
    bool proportionalRandom = false;
};

inline constexpr const char* kParamValueText = "Fixed value of the effect parameter.";
inline constexpr const char* kParamValueShortText = "Fixed value of the effect parameter";
inline constexpr const char* kParamMinText = "Lower bound of the random value.";
inline constexpr const char* kParamMaxText = "Upper bound of the random value.";
inline constexpr const char* kParamUseCurveText = "Use curves to determine the value for each particle over time.";
inline constexpr const char* kParamUseRandomText = "Use randomized values for each particle.";
inline constexpr const char* kParamProportionalText = "Constrain proportions on randomization.";

// The records sit inside the object, so their members are registered by the
// record's offset plus the member's own.
template <class C>
class CEffectParamFieldTable : public FieldTable<C> {
public:
    using FieldTable<C>::FieldTable;

    // Value, Min, Max, (Use Curve,) Use Random, Proportional Random; the
    // value, min and max with the given precision and step when precision
    // is not negative.
    template <class T, class B>
    void Group(const char* group, SEffectParamFields<T> B::*param, bool withCurve, bool shortValueText,
               int precision = -1, float step = 0.0f) {
        using P = SEffectParamFields<T>;
        const size_t base = MemberOffsetIn<C>(param);
        const char* valueText = shortValueText ? kParamValueShortText : kParamValueText;
        Number(At<T>(group, "Value", base + offsetof(P, value)).Description(valueText), precision, step);
        Number(At<T>(group, "Min", base + offsetof(P, min)).Description(kParamMinText), precision, step);
        Number(At<T>(group, "Max", base + offsetof(P, max)).Description(kParamMaxText), precision, step);
        if (withCurve) At<bool>(group, "Use Curve", base + offsetof(P, useCurve)).Description(kParamUseCurveText);
        At<bool>(group, "Use Random", base + offsetof(P, useRandom)).Description(kParamUseRandomText);
        At<bool>(group, "Proportional Random", base + offsetof(P, proportionalRandom))
            .Description(kParamProportionalText);
    }

private:
    static void Number(FieldDeclaration declared, int precision, float step) {
        if (precision < 0) return;
        declared.Precision(static_cast<uint8_t>(precision)).Step(step);
    }
    template <class T>
    FieldDeclaration At(const char* group, const char* name, size_t offset) {
        return this->Add(CreateField<T, 1>(group, name, static_cast<uint16_t>(offset), 0), 0);
    }
};

template <class T, class D>
void CopyParamInto(const SEffectParamFields<T>& from, D& to) {
    to.value = from.value;
    to.min = from.min;
    to.max = from.max;
    to.useRandom = from.useRandom;
    to.proportionalRandom = from.proportionalRandom;
    if constexpr (requires { to.useCurve; }) to.useCurve = from.useCurve;
}

template <class T, class D>
void CopyParamFrom(const D& from, SEffectParamFields<T>& to) {
    to.value = from.value;
    to.min = from.min;
    to.max = from.max;
    to.useRandom = from.useRandom;
    to.proportionalRandom = from.proportionalRandom;
    if constexpr (requires { from.useCurve; }) to.useCurve = from.useCurve;
}

}  // namespace zk
