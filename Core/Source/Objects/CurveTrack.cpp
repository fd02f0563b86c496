// The curve track: sampling its curves into the target, playing them, and
// the curves as its custom data.

#include "Core/Source/Objects/CurveTrack.h"

#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CCurveTrack, CTrack, 0)

namespace {

// A curve record is at least its type and size words.
constexpr uint32_t kMinCurveRecordBytes = 8;

// Curves per value type id: int and float one, vec2 two, vec3 three,
// colour four.
size_t CurvesFor(int32_t typeId) {
    switch (typeId) {
        case 2:
        case 3:
            return 1;
        case 8:
            return 2;
        case 9:
            return 3;
        case 11:
            return 4;
        default:
            return 0;
    }
}

uint32_t BytesLeft(IStreamReader& reader) {
    std::shared_ptr<IStream> stream = reader.GetStream();
    if (!stream) return 0;
    const uint32_t size = stream->GetSize();
    const uint32_t at = stream->Tell();
    return size > at ? size - at : 0;
}

std::shared_ptr<ICurve> ReadCurve(const std::shared_ptr<IStreamReader>& reader) {
    std::shared_ptr<ICurveManager> manager = GetCurveManager();
    if (!manager) manager = CCurveManager::GetInstance();
    return manager ? manager->CreateCurveFromStream(reader, std::string()) : nullptr;
}

}  // namespace

void CCurveTrack::ApplyTime(float time) {
    std::shared_ptr<IProperty> property = GetTargetProperty();
    if (!property) return;
    float samples[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const size_t count = std::min<size_t>(4, m_Curves.size());
    for (size_t k = 0; k < count; ++k)
        if (m_Curves[k]) samples[k] = m_Curves[k]->Sample(time);
    switch (GetPropertyValueType(*property)) {
        case 2:
            property->SetInt32(static_cast<int32_t>(std::floor(samples[0] + 0.5f)));
            break;
        case 3:
            property->SetFloat(samples[0]);
            break;
        case 8:
            property->SetVec2(vec2{samples[0], samples[1]});
            break;
        case 9:
            property->SetVec3(vec3{samples[0], samples[1], samples[2]});
            break;
        case 11:
            property->SetColor(color{samples[0], samples[1], samples[2], samples[3]});
            break;
        default:
            break;
    }
}

float CCurveTrack::GetDuration() {
    float longest = 0.0f;
    for (const std::shared_ptr<ICurve>& curve : m_Curves) {
        if (!curve) continue;
        const int knots = curve->GetKnotCount();
        for (int i = 0; i < knots; ++i) longest = std::max(longest, curve->GetKnot(i).x);
    }
    return longest;
}

void CCurveTrack::SetTime(float time) {
    CTrack::SetTime(time);
    ApplyTime(time);
}

void CCurveTrack::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (!m_Playing) return;
    if (m_Forward) {
        m_LocalTime += timeStep;
        // The last sample of a run is taken at the overshooting time.
        ApplyTime(m_LocalTime);
        const float duration = GetDuration();
        if (m_LocalTime >= duration) {
            m_LocalTime = duration;
            m_Playing = false;
        }
        return;
    }
    m_LocalTime -= timeStep;
    ApplyTime(m_LocalTime);
    if (m_LocalTime <= 0.0f) {
        m_LocalTime = 0.0f;
        m_Playing = false;
    }
}

void CCurveTrack::RebuildCurves() {
    std::shared_ptr<IProperty> property = GetTargetProperty();
    const size_t needed = property ? CurvesFor(GetPropertyValueType(*property)) : 0;
    while (m_Curves.size() < needed) {
        std::shared_ptr<ICurve> curve = CCurveManager::CreateCurveOfType(std::string(), std::string(), 1);
        // Without a curve service there is nothing to add.
        if (!curve) return;
        curve->AddKnot(vec2{0.0f, 0.0f});
        m_Curves.push_back(curve);
    }
}

void CCurveTrack::OnLoad() {
    // The choice list of "Property" is not refreshed on load.
    CHierarchyObject::OnLoad();
}

void CCurveTrack::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CTrack::OnPropertyChange(field);
    if (IsObjectField(field) || IsPropertyField(field)) RebuildCurves();
}

bool CCurveTrack::SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) {
    // The curves are the whole custom data; there is no key store.
    if (!CHierarchyObject::SaveCustomData(blob)) return false;
    if (!blob) return true;
    blob->Write(kCurveDataVersion);
    blob->Write(static_cast<uint32_t>(m_Curves.size()));
    for (const std::shared_ptr<ICurve>& curve : m_Curves)
        if (!curve || !curve->WriteToStream(blob)) return false;
    return true;
}

bool CCurveTrack::LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context) {
    if (!CHierarchyObject::LoadCustomData(blob, context)) return false;
    if (!blob) return true;
    uint32_t version = 0;
    uint32_t count = 0;
    if (blob->Read(version) != sizeof(version) || version != kCurveDataVersion) {
        ZK_LOG_ERROR(0, "Curve data of track %s has the unknown version %u", GetPath().c_str(), version);
        return false;
    }
    // A count the bytes cannot hold is damage: nothing is read for it.
    if (blob->Read(count) != sizeof(count) || count > BytesLeft(*blob) / kMinCurveRecordBytes) {
        ZK_LOG_ERROR(0, "Curve data of track %s announces %u curves, more than its bytes can hold", GetPath().c_str(),
                     count);
        return false;
    }
    m_Curves.clear();
    for (uint32_t i = 0; i < count; ++i) {
        std::shared_ptr<ICurve> curve = ReadCurve(blob);
        if (!curve) {
            ZK_LOG_ERROR(0, "Curve %u of %u of track %s could not be read", i + 1, count, GetPath().c_str());
            return false;
        }
        m_Curves.push_back(curve);
    }
    return true;
}

}  // namespace zk
