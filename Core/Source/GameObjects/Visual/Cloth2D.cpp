// The cloth image: its class definition, the description parser, the point
// generators, the mesh rebuild and the per-frame waves.

#include "Core/Source/GameObjects/Visual/Cloth2D.h"

#include "Core/Source/GameObjects/Visual/VertexImage.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace zk {

ZK_RTTI_IMPLEMENT(CCloth2D, CWidget, 0)

namespace {

// 2π as the waves' phases use it.
constexpr float kClothTwoPi = 6.2831855f;

const char* const kDefaultPointsDescription = "pos_x, pos_y;\tx_amp; x_speed; x_shift;\ty_amp; y_speed; y_shift";
// "\n" here is the two characters backslash and n, as the texts store it.
const char* const kDefaultRelativeDescription =
    "relpos_x, relpos_y;   x_amp; x_speed; x_shift;   y_amp; y_speed; y_shift\\n"
    "0,0; \t20; 1.5; 0; \t0; 0; 0\\n"
    "1,0; \t-20; 1; 60; \t0; 0; 0";

// The defaults of a term's six values.
constexpr float kClothTermDefaults[SClothPoint::kTermSize] = {1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f};

CFieldRef g_clothTextureNameField;
CFieldRef g_clothAlphaBlendModeField;
CFieldRef g_clothTypeField;
CFieldRef g_clothDescriptionField;
CFieldRef g_clothRelativeDescriptionField;
CFieldRef g_clothTimeMultiplierField;
CFieldRef g_clothXConstField;
CFieldRef g_clothXIncrementField;
CFieldRef g_clothXSpeedField;
CFieldRef g_clothXDensityField;
CFieldRef g_clothYConstField;
CFieldRef g_clothYIncrementField;
CFieldRef g_clothYSpeedField;
CFieldRef g_clothYDensityField;
CFieldRef g_clothXPhaseField;
CFieldRef g_clothYPhaseField;

void RememberClothField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

// One token as a C number: leading blanks and tabs skipped, trailing
// characters ignored, 0 without a number. Read with a dot whatever the
// process locale (descriptions move between machines); values that are
// not finite count as 0, so no point is placed at infinity.
float ParseClothNumber(const std::string& token) {
    const double value = std::strtod(token.c_str(), nullptr);
    return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
}

// One line's values: tokens between ';' and ',' (empty ones skipped).
std::vector<float> ParseClothLine(const std::string& line) {
    std::vector<float> values;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t end = line.find_first_of(";,", start);
        const std::string token = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!token.empty()) values.push_back(ParseClothNumber(token));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return values;
}

}  // namespace

size_t SClothPoint::GetTermCount() const {
    return values.size() > 2 ? (values.size() - 2 + kTermSize - 1) / kTermSize : 0;
}

float SClothPoint::GetTermValue(size_t term, size_t value) const {
    const size_t index = 2 + term * kTermSize + value;
    return index < values.size() ? values[index] : kClothTermDefaults[value];
}

void SClothPoint::SetTerm(size_t term, float xAmplitude, float xSpeed, float xPhase, float yAmplitude, float ySpeed,
                          float yPhase) {
    const size_t first = 2 + term * kTermSize;
    if (values.size() < first + kTermSize) values.resize(first + kTermSize, 0.0f);
    const float term6[kTermSize] = {xAmplitude, xSpeed, xPhase, yAmplitude, ySpeed, yPhase};
    std::copy(std::begin(term6), std::end(term6), values.begin() + static_cast<ptrdiff_t>(first));
}

bool CCloth2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCloth2D;
    FieldTable<C> fields(type);
    FieldDeclaration blend = fields.Field("Alpha Blend Mode", &C::m_AlphaBlendMode, kFieldNamedValues);
    blend.DropDown(nullptr).Description("The texture will blend with the background using the selected method.");
    fields.Category("|Graphics");
    FieldDeclaration texture = fields.Field("Texture Name", &C::m_TextureName, kFieldResourceName);
    texture.FileFilter(kImageFileFilter).Description("");
    fields.Category("");
    FieldDeclaration clothType = fields.Field("Cloth type", &C::m_ClothType, kFieldNamedValues);
    clothType.DropDown(nullptr).Description("Select the type of the animation effect.");
    RememberClothField(blend, g_clothAlphaBlendModeField);
    RememberClothField(texture, g_clothTextureNameField);
    RememberClothField(clothType, g_clothTypeField);
    RememberClothField(fields.Field("Points Description", &C::m_PointsDescription), g_clothDescriptionField);
    RememberClothField(fields.Field("Points DescriptionRelative", &C::m_RelativeDescription),
                       g_clothRelativeDescriptionField);
    RememberClothField(fields.Field("Time multiplier", &C::m_TimeMultiplier), g_clothTimeMultiplierField);
    RememberClothField(fields.Field("X const amplitude", &C::m_XConstAmplitude), g_clothXConstField);
    RememberClothField(fields.Field("X incremental amplitude", &C::m_XIncrementalAmplitude), g_clothXIncrementField);
    RememberClothField(fields.Field("X speed", &C::m_XSpeed), g_clothXSpeedField);
    RememberClothField(fields.Field("X density", &C::m_XDensity), g_clothXDensityField);
    RememberClothField(fields.Field("Y const amplitude", &C::m_YConstAmplitude), g_clothYConstField);
    RememberClothField(fields.Field("Y incremental amplitude", &C::m_YIncrementalAmplitude), g_clothYIncrementField);
    RememberClothField(fields.Field("Y speed", &C::m_YSpeed), g_clothYSpeedField);
    RememberClothField(fields.Field("Y density", &C::m_YDensity), g_clothYDensityField);
    RememberClothField(fields.Field("X global phase shift", &C::m_XGlobalPhaseShift), g_clothXPhaseField);
    RememberClothField(fields.Field("Y global phase shift", &C::m_YGlobalPhaseShift), g_clothYPhaseField);
    return true;
}

CCloth2D::CCloth2D() noexcept
    : m_PointsDescription(kDefaultPointsDescription), m_RelativeDescription(kDefaultRelativeDescription) {}

CCloth2D::~CCloth2D() = default;

void CCloth2D::ParseDescription(const std::string& text, std::vector<SClothPoint>& out) {
    const ClassicNumberLocale dotDecimals;
    std::string copy;
    copy.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            copy += " \n";
            ++i;
        } else {
            copy += text[i];
        }
    }
    size_t start = 0;
    while (start < copy.size()) {
        size_t end = copy.find('\n', start);
        if (end == std::string::npos) end = copy.size();
        const std::vector<float> values = ParseClothLine(copy.substr(start, end - start));
        start = end + 1;
        // A line of column names, or of zeros, holds no point.
        if (std::none_of(values.begin(), values.end(), [](float v) { return v != 0.0f; })) continue;
        SClothPoint point;
        if (point.values.size() < values.size()) point.values.resize(values.size());
        std::copy(values.begin(), values.end(), point.values.begin());
        out.push_back(std::move(point));
    }
}

float CCloth2D::Ramp(float p, float extent, float constant, float increment) {
    if (increment >= 0.0f) return constant + (p / extent) * increment;
    return constant - ((extent - p) / extent) * increment;
}

void CCloth2D::GeneratePoints() {
    m_ControlPoints.clear();
    const float w = GetWidth();
    const float h = GetHeight();
    // Densities below 2 would divide by zero; they are clamped on change and
    // load, and bounded here for values set otherwise.
    const uint32_t nx = std::clamp(m_XDensity, kMinDensity, kMaxDensity);
    const uint32_t ny = std::clamp(m_YDensity, kMinDensity, kMaxDensity);
    auto fraction = [](uint32_t i, uint32_t n) { return static_cast<float>(i) / static_cast<float>(n - 1); };
    auto add = [this](float x, float y) -> SClothPoint& {
        m_ControlPoints.emplace_back();
        m_ControlPoints.back().values[0] = x;
        m_ControlPoints.back().values[1] = y;
        return m_ControlPoints.back();
    };
    switch (m_ClothType) {
        case kDescribed: {
            ParseDescription(m_RelativeDescription, m_ControlPoints);
            for (SClothPoint& point : m_ControlPoints) {
                point.values[0] *= w;
                point.values[1] *= h;
            }
            ParseDescription(m_PointsDescription, m_ControlPoints);
            break;
        }
        case kColumns:
            for (uint32_t i = 0; i < nx; ++i) {
                const float f = fraction(i, nx);
                const float amplitude = Ramp(f * w, w, m_XConstAmplitude, m_XIncrementalAmplitude);
                add(f * w, 0.0f).SetTerm(0, 0.0f, 0.0f, 0.0f, amplitude, m_XSpeed, f * kClothTwoPi);
                add(f * w, h).SetTerm(0, 0.0f, 0.0f, 0.0f, amplitude, m_XSpeed, f * kClothTwoPi);
            }
            break;
        case kRows:
            for (uint32_t j = 0; j < ny; ++j) {
                const float g = fraction(j, ny);
                const float amplitude = Ramp(g * h, h, m_YConstAmplitude, m_YIncrementalAmplitude);
                add(0.0f, g * h).SetTerm(0, amplitude, m_YSpeed, g * kClothTwoPi, 0.0f, 0.0f, 0.0f);
                add(w, g * h).SetTerm(0, amplitude, m_YSpeed, g * kClothTwoPi, 0.0f, 0.0f, 0.0f);
            }
            break;
        case kGrid:
            for (uint32_t j = 0; j < ny; ++j)
                for (uint32_t i = 0; i < nx; ++i) {
                    const float f = fraction(i, nx);
                    const float g = fraction(j, ny);
                    add(f * w, g * h)
                        .SetTerm(0, Ramp(g * h, h, m_YConstAmplitude, m_YIncrementalAmplitude), m_YSpeed,
                                 g * kClothTwoPi, Ramp(f * w, w, m_XConstAmplitude, m_XIncrementalAmplitude), m_XSpeed,
                                 f * kClothTwoPi);
                }
            break;
        default:
            break;
    }
}

void CCloth2D::CreateGfx() {
    ReleaseGfx();
    m_Drawable = CreateAnimatedCustom2D();
    if (m_Drawable) m_VertexImage = std::make_shared<CVertexImage>(m_Drawable);
    Rebuild();
}

void CCloth2D::ReleaseGfx() {
    m_VertexImage.reset();
    if (m_Drawable) RemoveImage2D(m_Drawable);
    m_Drawable.reset();
}

void CCloth2D::Rebuild() {
    const float w = GetWidth();
    const float h = GetHeight();
    if (!m_VertexImage || w == 0.0f || h == 0.0f) return;
    if (m_Drawable) {
        m_Drawable->SetTextureName(m_TextureName);
        m_Drawable->SetAlphaMode(static_cast<int>(m_AlphaBlendMode));
        m_Drawable->SetVisible(IsVisible());
    }
    GeneratePoints();
    std::vector<vec2> positions;
    positions.reserve(m_ControlPoints.size());
    for (SClothPoint& point : m_ControlPoints) {
        point.values[0] = std::clamp(point.values[0], 0.0f, w);
        point.values[1] = std::clamp(point.values[1], 0.0f, h);
        positions.push_back(vec2{point.values[0], point.values[1]});
    }
    if (!m_Drawable || positions.empty()) {
        ReleaseGfx();
        return;
    }
    m_VertexImage->Build(positions, w, h);
    if (!m_VertexImage->IsRectangular()) {
        ReleaseGfx();
        return;
    }
    m_VertexImage->ComputeTexCoords(w, h);
    m_VertexImage->Upload(true);
}

void CCloth2D::Deform(float time, float previousTime) {
    if (!m_VertexImage) return;
    m_CurrentPositions.resize(m_ControlPoints.size());
    for (size_t p = 0; p < m_ControlPoints.size(); ++p) {
        const SClothPoint& point = m_ControlPoints[p];
        vec2& position = m_CurrentPositions[p];
        if (!m_Incremental) position = vec2{point.values[0], point.values[1]};
        for (size_t k = 0; k < point.GetTermCount(); ++k) {
            const float xa = point.GetTermValue(k, 0), xs = point.GetTermValue(k, 1), xh = point.GetTermValue(k, 2);
            const float ya = point.GetTermValue(k, 3), ys = point.GetTermValue(k, 4), yh = point.GetTermValue(k, 5);
            const float xNow = std::sin(xs * time + xh + m_XGlobalPhaseShift);
            const float yNow = std::sin(ys * time + yh + m_YGlobalPhaseShift);
            if (m_Incremental) {
                position.x += (xNow - std::sin(xs * previousTime + xh + m_XGlobalPhaseShift)) * xa;
                position.y += (yNow - std::sin(ys * previousTime + yh + m_YGlobalPhaseShift)) * ya;
            } else {
                position.x += xNow * xa;
                position.y += yNow * ya;
            }
        }
    }
    m_VertexImage->UpdatePositions(m_CurrentPositions);
}

void CCloth2D::ChangeParams(const std::string& text) {
    m_RelativeDescription = text;
    Rebuild();
    m_Incremental = true;
}

bool CCloth2D::ClampDensities() {
    const uint32_t x = std::clamp(m_XDensity, kMinDensity, kMaxDensity);
    const uint32_t y = std::clamp(m_YDensity, kMinDensity, kMaxDensity);
    const bool changed = x != m_XDensity || y != m_YDensity;
    m_XDensity = x;
    m_YDensity = y;
    return changed;
}

void CCloth2D::Update(float timeStep) {
    CWidget::Update(timeStep);
    const float step = timeStep * m_TimeMultiplier;
    m_AnimationTime += step;
    if (IsEditorMode()) return;
    if (m_Drawable && !m_Drawable->IsAnimationPlaying()) m_Drawable->PlayAnimation(true);
    if (IsVisible()) Deform(m_AnimationTime, m_AnimationTime - step);
}

void CCloth2D::PreRender() {
    if (m_VertexImage && m_Drawable) {
        m_Drawable->SetVisible(IsVisible());
        m_Drawable->SetColor(GetColorAbsolute());
    }
    CWidget::PreRender();
}

void CCloth2D::Uninitialize() {
    ReleaseGfx();
    CWidget::Uninitialize();
}

void CCloth2D::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) CreateGfx();
}

void CCloth2D::OnLoad() {
    CWidget::OnLoad();
    // A file may hold densities the editor never allows: 1 would divide by
    // zero and a huge one would build a huge grid.
    const uint32_t x = m_XDensity, y = m_YDensity;
    if (ClampDensities())
        LogWarning(__FILE__, __LINE__, "zk::CCloth2D::OnLoad", 0,
                   "Cloth %s: densities %u x %u are outside [%u, %u], %u x %u are used", GetName().c_str(), x, y,
                   kMinDensity, kMaxDensity, m_XDensity, m_YDensity);
    CreateGfx();
}

void CCloth2D::EnterLocation() {
    CWidget::EnterLocation();
    m_Incremental = false;
}

bool CCloth2D::IsRebuildField(const std::shared_ptr<CClassField>& field) {
    if (field == GetWidthField() || field == GetHeightField()) return true;
    const CFieldRef* const watched[] = {&g_clothTextureNameField, &g_clothAlphaBlendModeField,
                                        &g_clothDescriptionField, &g_clothRelativeDescriptionField,
                                        &g_clothTypeField,        &g_clothXConstField,
                                        &g_clothXIncrementField,  &g_clothXSpeedField,
                                        &g_clothYConstField,      &g_clothYIncrementField,
                                        &g_clothYSpeedField,      &g_clothXPhaseField,
                                        &g_clothYPhaseField,      &g_clothTimeMultiplierField};
    return std::any_of(std::begin(watched), std::end(watched),
                       [&field](const CFieldRef* ref) { return ref->Is(field); });
}

void CCloth2D::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (g_clothXDensityField.Is(field) || g_clothYDensityField.Is(field)) {
        ClampDensities();
        Rebuild();
    } else if (IsRebuildField(field)) {
        Rebuild();
    }
}

}  // namespace zk
