// The column layout of the standard labels inside the "Labels area": a
// deterministic search for the most columns whose widest labels fit the
// width with the minimum column margin and whose rows fit the height with
// the minimum line spacing, then the placement column by column. The search
// may let the last column be shorter; when nothing fits, the new logic
// still spreads the labels over the most columns, the old one leaves them.

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/TextAlignment.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

namespace {

constexpr const char kHOLayoutFunction[] = "zk::CHOStdEffects::SetHoItemLabelPositions";

// The settings and the area the layout works in.
struct SHOLabelArea {
    float width = 0.0f;
    float height = 0.0f;
    vec2 pivot{0.0f, 0.0f};
    int maxColumnsSetting = 0;
    float nameSpacing = 0.0f;
    float minLineSpacing = 0.0f;
    float maxLineSpacing = 0.0f;
    bool centre = false;
};

// The columns chosen: their count, the rows of the longest, the sum of the
// column widths and the step between columns.
struct SHOLabelColumns {
    bool found = false;
    int columns = 0;
    int rows = 0;
    float widthSum = 0.0f;
    float gap = 0.0f;
};

int LabelRowsFor(int count, int columns) { return (count + columns - 1) / columns; }

// Each column is as wide as its first label: the list comes widest first.
float LabelColumnWidthSum(const std::vector<float>& widths, int rows) {
    float sum = 0.0f;
    for (size_t first = 0; first < widths.size(); first += static_cast<size_t>(rows)) sum += widths[first];
    return sum;
}

// As many columns as labels of the average width fill the area, within the
// label count and the setting. Labels of no width give no average.
int MaxLabelColumns(const std::vector<float>& widths, const SHOLabelArea& area) {
    const int count = static_cast<int>(widths.size());
    int64_t total = 0;
    for (float w : widths) total += static_cast<int64_t>(w);
    const int limit = std::min(count, area.maxColumnsSetting);
    if (total <= 0) return std::max(limit, 0);
    const double fitting = static_cast<double>(area.width) / (static_cast<double>(total) / count);
    if (!(fitting > 0.0)) return 0;
    if (fitting >= static_cast<double>(limit)) return std::max(limit, 0);
    return static_cast<int>(fitting);
}

// The most columns that fit, trying ever shorter last columns; found stays
// false once the last column could be shorter than any column count.
SHOLabelColumns SearchLabelColumns(const std::vector<float>& widths, int maxColumns, float lineHeight,
                                   const SHOLabelArea& area) {
    SHOLabelColumns choice;
    const int count = static_cast<int>(widths.size());
    for (int relax = 0; relax <= maxColumns + 1; ++relax) {
        for (int n = maxColumns; n >= 1; --n) {
            // A negative n - relax leaves a negative remainder: always taken.
            const bool accepted = count % n == 0 || (relax > 0 && (n - relax) % n <= count % n);
            if (!accepted) continue;
            const int rows = LabelRowsFor(count, n);
            const float sum = LabelColumnWidthSum(widths, rows);
            const float columns = static_cast<float>(n);
            const bool fits = sum < area.width &&
                              area.nameSpacing * sum / columns * (columns - 1.0f) + sum < area.width &&
                              (area.minLineSpacing * lineHeight + lineHeight) * static_cast<float>(rows) <= area.height;
            if (!fits) continue;
            choice.found = true;
            choice.columns = n;
            choice.rows = rows;
            choice.widthSum = sum;
            choice.gap = std::max((area.width - sum) / columns, area.nameSpacing * sum / columns);
            return choice;
        }
    }
    return choice;
}

// Rows spread with the widest line spacing that fits the height.
float LabelLineGap(const SHOLabelArea& area, float lineHeight, int rows) {
    float gap = area.maxLineSpacing * lineHeight;
    if ((gap + lineHeight) * static_cast<float>(rows) > area.height)
        gap = area.height / static_cast<float>(rows) - lineHeight;
    return gap;
}

// Column by column from x; a found choice steps by the column's width and
// the gap, a forced one by the gap alone. Positions land on whole units.
void PlaceLabelColumns(const std::vector<std::shared_ptr<CBaseLabel>>& labels, const std::vector<float>& widths,
                       const SHOLabelColumns& choice, float x, float lineHeight, const SHOLabelArea& area) {
    const float lineGap = LabelLineGap(area, lineHeight, choice.rows);
    const float rows = static_cast<float>(choice.rows);
    const float y0 = (area.height - ((rows - 1.0f) * lineGap + rows * lineHeight)) / 2.0f;
    const size_t count = labels.size();
    const size_t step = static_cast<size_t>(choice.rows);
    for (size_t first = 0; first < count && first / step < static_cast<size_t>(choice.columns); first += step) {
        const float columnWidth = widths[first];
        for (size_t j = 0; j < step && first + j < count; ++j) {
            CBaseLabel& label = *labels[first + j];
            if (area.centre) {
                label.SetWidth(columnWidth);
                label.SetHorizontalAlign(EHorizontalAlign::Center);
            } else {
                label.SetHorizontalAlign(EHorizontalAlign::Left);
            }
            const float y = (lineGap + lineHeight) * static_cast<float>(j) + y0;
            label.SetPosition(vec2{std::trunc(x + 0.5f) - area.pivot.x, std::trunc(y + 0.5f) - area.pivot.y});
        }
        x += choice.found ? columnWidth + choice.gap : choice.gap;
    }
}

// The most columns the area takes, whatever overflows: the step makes the
// last filled column end at the area's right edge.
bool ForceLabelColumns(const std::vector<float>& widths, int maxColumns, const SHOLabelArea& area,
                       SHOLabelColumns& choice) {
    const int count = static_cast<int>(widths.size());
    if (maxColumns <= 0) return false;
    choice.found = false;
    if (maxColumns == 1) {
        choice.columns = 1;
        choice.rows = count;
        choice.gap = 0.0f;
        return true;
    }
    choice.columns = maxColumns;
    choice.rows = LabelRowsFor(count, maxColumns);
    // More columns than the labels fill: the last one that holds labels.
    const int lastFilled = (count - 1) / choice.rows;
    const float lastWidth = widths[static_cast<size_t>(lastFilled * choice.rows)];
    choice.gap = (area.width - lastWidth) / static_cast<float>(maxColumns - 1) - area.nameSpacing;
    return true;
}

std::vector<float> LabelWidthsOf(const std::vector<std::shared_ptr<CBaseLabel>>& labels) {
    std::vector<float> widths;
    widths.reserve(labels.size());
    for (const std::shared_ptr<CBaseLabel>& label : labels) widths.push_back(label->GetWidth());
    return widths;
}

void SortLabelsWidestFirst(std::vector<std::shared_ptr<CBaseLabel>>& labels) {
    std::vector<std::pair<float, std::shared_ptr<CBaseLabel>>> keyed;
    keyed.reserve(labels.size());
    for (std::shared_ptr<CBaseLabel>& label : labels) keyed.emplace_back(label->GetWidth(), std::move(label));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) labels[i] = std::move(keyed[i].second);
}

// The font's line height when the font is known, else the label's height.
float LabelLineHeight(CBaseLabel& label) {
    if (std::shared_ptr<IGfxFont> font = label.FindFont())
        if (font->GetLineHeight() > 0) return static_cast<float>(font->GetLineHeight());
    return label.GetHeight();
}

void LayOutLabelsNew(std::vector<CHOStdEffects::SPlacedLabel> placed, bool prioritySorting, const SHOLabelArea& area) {
    if (prioritySorting)
        std::stable_sort(placed.begin(), placed.end(),
                         [](const CHOStdEffects::SPlacedLabel& a, const CHOStdEffects::SPlacedLabel& b) {
                             return a.priority > b.priority;
                         });
    std::vector<std::shared_ptr<CBaseLabel>> labels;
    labels.reserve(placed.size());
    for (CHOStdEffects::SPlacedLabel& entry : placed)
        if (entry.label) labels.push_back(std::move(entry.label));
    if (!prioritySorting) SortLabelsWidestFirst(labels);
    if (labels.empty()) return;
    const std::vector<float> widths = LabelWidthsOf(labels);
    const int maxColumns = MaxLabelColumns(widths, area);
    const float lineHeight = LabelLineHeight(*labels.front());
    SHOLabelColumns choice = SearchLabelColumns(widths, maxColumns, lineHeight, area);
    if (!choice.found) {
        LogError(__FILE__, __LINE__, kHOLayoutFunction, 0, "This should never be called. Error in Genetic logic");
        LogError(__FILE__, __LINE__, kHOLayoutFunction, 0,
                 "HoInventory - couldn't find good enough solution to place labels in inventory, sorry. Trying to "
                 "put things right");
        if (!ForceLabelColumns(widths, maxColumns, area, choice)) return;
    }
    const float x = choice.found
                        ? (area.width - (static_cast<float>(choice.columns - 1) * choice.gap + choice.widthSum)) / 2.0f
                        : 0.0f;
    PlaceLabelColumns(labels, widths, choice, x, lineHeight, area);
}

void LayOutLabelsOld(const std::vector<CHOStdEffects::SPlacedLabel>& placed, const SHOLabelArea& area) {
    std::vector<std::shared_ptr<CBaseLabel>> labels;
    labels.reserve(placed.size());
    for (const CHOStdEffects::SPlacedLabel& entry : placed)
        if (entry.label) labels.push_back(entry.label);
    SortLabelsWidestFirst(labels);
    if (labels.empty()) return;
    const std::vector<float> widths = LabelWidthsOf(labels);
    const int maxColumns = MaxLabelColumns(widths, area);
    const float lineHeight = labels.front()->GetHeight();
    const SHOLabelColumns choice = SearchLabelColumns(widths, maxColumns, lineHeight, area);
    if (!choice.found) {
        LogError(__FILE__, __LINE__, kHOLayoutFunction, 0,
                 "HoInventory - couldn't find good enough solution to place labels in inventory, sorry");
        return;
    }
    const float x = (area.width - (static_cast<float>(choice.columns - 1) * choice.gap + choice.widthSum)) / 2.0f;
    PlaceLabelColumns(labels, widths, choice, x, lineHeight, area);
}

}  // namespace

void CHOStdEffects::SetHoItemLabelPositions() {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory) return;
    std::shared_ptr<CHierarchyObject2D> target = inventory->m_LabelsArea.lock();
    if (!target) target = inventory;
    SHOLabelArea area;
    area.width = target->GetWidth();
    area.height = target->GetHeight();
    area.pivot = target->GetPivot();
    area.maxColumnsSetting = static_cast<int>(std::min<uint32_t>(inventory->m_MaxLabelColumnsCount, INT32_MAX));
    area.nameSpacing = inventory->m_ItemNameSpacing;
    area.minLineSpacing = inventory->m_MinLineSpacing;
    area.maxLineSpacing = inventory->m_MaxLineSpacing;
    area.centre = inventory->m_CenterHorizontalLabels;
    if (inventory->m_UseOldLogic) {
        LayOutLabelsOld(m_PlacedLabels, area);
        return;
    }
    std::shared_ptr<CHOInstance> instance = inventory->GetCurrentHoInstance();
    LayOutLabelsNew(m_PlacedLabels, instance && instance->m_UsePrioritySorting, area);
}

}  // namespace zk
