#include "Core/Source/Widgets/ScrollImage.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CScrollImage, CWidget, 0)

namespace {

// Names here are unique in the build: unity batches join this unit with
// others of the folder.

struct SScrollImageFields {
    CFieldRef autoScroll;
    CFieldRef dotsPosition;
    CFieldRef usedDot;
    CFieldRef unusedDot;
    CFieldRef images;
} g_scrollImageFields;

void RememberScrollImageField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CScrollImage::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CScrollImage;
    FieldTable<C> fields(type);
    FieldDeclaration autoScroll = fields.Bit("Auto Scroll", &C::m_BoolFields, kAutoScrollBit);
    autoScroll.Description("");
    fields.Field("Auto Scroll Time", &C::m_AutoScrollTime).Description("");
    fields.Field("Auto Scroll Animation Time", &C::m_AutoScrollAnimationTime).Description("");
    FieldDeclaration dots = fields.Field("Dots Position In Percent", &C::m_DotsPositionInPercent);
    dots.Description("");
    FieldDeclaration used = fields.Field("Used Dot Filename", &C::m_UsedDotFilename, kFieldResourceName);
    used.FileFilter(kImageFileFilter).Description("");
    FieldDeclaration unused = fields.Field("Unused Dot Filename", &C::m_UnusedDotFilename, kFieldResourceName);
    unused.FileFilter(kImageFileFilter).Description("");
    FieldDeclaration images = fields.Field("Images", &C::m_Images, kFieldResourceName | kFieldImageName);
    images.FileFilter(kImageFileFilter).Description("");

    RememberScrollImageField(autoScroll, g_scrollImageFields.autoScroll);
    RememberScrollImageField(dots, g_scrollImageFields.dotsPosition);
    RememberScrollImageField(used, g_scrollImageFields.usedDot);
    RememberScrollImageField(unused, g_scrollImageFields.unusedDot);
    RememberScrollImageField(images, g_scrollImageFields.images);
    return true;
}

void CScrollImage::SetAutoScroll(bool on) {
    if (on == IsAutoScroll()) return;
    if (std::shared_ptr<IProperty> property = GetProperty(g_scrollImageFields.autoScroll)) {
        property->SetBool(on);
    } else {
        m_BoolFields = on ? (m_BoolFields | kAutoScrollBit) : (m_BoolFields & ~kAutoScrollBit);
    }
}

float CScrollImage::Ease(float t) { return (-2.0f * t * t * t + 3.0f * t * t + t) * 0.5f; }

int CScrollImage::WrapPage(double index) const {
    const double n = static_cast<double>(m_Images.size());
    double wrapped = std::fmod(std::trunc(index), n);
    if (!std::isfinite(wrapped)) return 0;
    if (wrapped < 0.0) wrapped += n;
    return static_cast<int>(wrapped);
}

void CScrollImage::OnLoad() {
    CWidget::OnLoad();
    m_AutoTurnCountdown = m_AutoScrollTime;
    RebuildStrip();
    LayoutStrip();
    UpdateDots();
}

void CScrollImage::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (g_scrollImageFields.images.Is(field) || g_scrollImageFields.dotsPosition.Is(field) ||
        g_scrollImageFields.usedDot.Is(field) || g_scrollImageFields.unusedDot.Is(field)) {
        RebuildStrip();
        LayoutStrip();
        UpdateDots();
    } else if (field == GetWidthField() || field == GetHeightField()) {
        LayoutStrip();
        UpdateDots();
    }
}

void CScrollImage::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (m_Turn.running) {
        StepTurn(timeStep);
    } else if (!m_Dragging && !m_Pressed && IsAutoScroll()) {
        CountDownAutoTurn(timeStep);
    }
}

void CScrollImage::CountDownAutoTurn(float timeStep) {
    // An empty strip has nothing to turn to: the countdown waits.
    if (m_Images.empty()) return;
    m_AutoTurnCountdown -= timeStep;
    if (m_AutoTurnCountdown >= 0.0f) return;
    m_AutoTurnCountdown = 0.0f;
    TurnToNext();
}

void CScrollImage::StartTurn(float target) {
    // A turn ends by wrapping its target by the page count.
    if (m_Images.empty()) return;
    m_Turn.running = true;
    m_Turn.start = m_ScrollPosition;
    m_Turn.target = target;
    m_Turn.duration = std::fabs(m_ScrollPosition - target) * m_AutoScrollAnimationTime;
    // A time from data that is not a number would never be reached.
    if (!std::isfinite(m_Turn.duration)) m_Turn.duration = 0.0f;
    m_Turn.elapsed = 0.0f;
    m_AutoTurnCountdown = m_AutoScrollTime;
}

void CScrollImage::TurnToNext() { StartTurn(std::floor(m_ScrollPosition) + 1.0f); }

void CScrollImage::TurnToPrevious() { StartTurn(std::ceil(m_ScrollPosition) - 1.0f); }

void CScrollImage::SpringToNearestPage() {
    // Any position before the first page goes back to the last one.
    const float target = m_ScrollPosition >= 0.0f ? std::trunc(m_ScrollPosition + 0.5f) : -1.0f;
    StartTurn(target);
}

void CScrollImage::StepTurn(float timeStep) {
    m_Turn.elapsed += timeStep;
    if (m_Turn.elapsed >= m_Turn.duration || m_Images.empty()) {
        const float target = m_Turn.target;
        m_Turn = STurn{};
        if (m_Images.empty()) return;
        const float n = static_cast<float>(m_Images.size());
        m_ScrollPosition = static_cast<float>(WrapPage(n + target + 0.5f));
        UpdateDots();
        LayoutStrip();
        return;
    }
    const float t = m_Turn.elapsed / m_Turn.duration;
    m_ScrollPosition = m_Turn.start + (m_Turn.target - m_Turn.start) * Ease(t);
    LayoutStrip();
}

}  // namespace zk
