/*
 * Chooses font sizes in two ways. MatchTextSizes measures what best fit would give each text in a
 * group and applies the smallest result to the group. ScaleTextBasedOnScreenSize reads the
 * starting size and the screen density once in OnCreate, then SetTextSize works from those stored
 * values, so repeated calls do not compound.
 */
#include "game/framework/ui/TextSizing.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace kerbside {
namespace {

/// The size best fit would choose for the text's present content and box, in canvas units.
int FittedSizeBetween(Text& text, int minSize, int maxSize) {
    // Measuring has to change the text's best-fit switch and size range, so the old values are
    // kept here and put back before returning.
    const bool bestFit = text.BestFit();
    const int oldMin = text.MinSize(), oldMax = text.MaxSize();
    text.SetBestFit(true);
    text.SetSizeRange(minSize, maxSize);
    const int fitted = text.FittedSize();
    text.SetBestFit(bestFit);
    text.SetSizeRange(oldMin, oldMax);
    return fitted;
}

}  // namespace

void MatchTextSizes::Describe(Type<MatchTextSizes>& type) {
    type.Extends<RunOnState>()
        .Field("TextComponents", &MatchTextSizes::TextComponents)
        .Field("MinSize", &MatchTextSizes::MinSize)
        .Field("MaxSize", &MatchTextSizes::MaxSize)
        .Method("RecalculateTextSizes", &MatchTextSizes::RecalculateTextSizes);
}

void MatchTextSizes::RecalculateTextSizes() {
    int smallest = INT_MAX;
    for (const Ref<Text>& text : TextComponents) {
        // Fitted sizes of 32, 24 and 28 give the whole group 24.
        if (text) smallest = std::min(smallest, FittedSizeBetween(*text, MinSize, MaxSize));
    }
    // Still INT_MAX means the list held no text to measure.
    if (smallest == INT_MAX) return;
    // Fitting measures in canvas units, the unit of a font size, so the size carries over as it is at any canvas
    // scale; taking the scale's whole part would give 0 below a scale of 1.
    for (const Ref<Text>& text : TextComponents) {
        if (text) text->SetFontSize(smallest);
    }
}

void ScaleTextBasedOnScreenSize::Describe(Type<ScaleTextBasedOnScreenSize>& type) {
    type.Field("Run", &ScaleTextBasedOnScreenSize::Run)
        .Field("MinSize", &ScaleTextBasedOnScreenSize::MinSize)
        .Field("MaxSize", &ScaleTextBasedOnScreenSize::MaxSize)
        .Field("ReferenceSizeInInches", &ScaleTextBasedOnScreenSize::ReferenceSizeInInches)
        .Method("SetTextSize", &ScaleTextBasedOnScreenSize::SetTextSize);
}

void ScaleTextBasedOnScreenSize::OnCreate() {
    text = Get<Text>();
    if (text) startTextSize = static_cast<float>(text->FontSize());
    ScreenDpiEditForTesting = Device::DotsPerInch();
    // With a density of 0 SetTextSize returns early, which avoids a division by zero and leaves
    // the scene's size in place.
    if (Approximately(ScreenDpiEditForTesting, 0)) Log::Warning("Screen.dpi is 0. Not performing text scaling");
}

void ScaleTextBasedOnScreenSize::OnStart() {
    // OnStart, OnEnable and OnFrame each compare Run with their own moment, so one kind of event
    // does the sizing.
    if (Run == RunType::OnStart) SetTextSize();
}

void ScaleTextBasedOnScreenSize::OnEnable() {
    if (Run == RunType::OnEnable) SetTextSize();
}

void ScaleTextBasedOnScreenSize::OnFrame() {
    if (Run == RunType::EveryFrame) SetTextSize();
}

void ScaleTextBasedOnScreenSize::SetTextSize() {
    if (!text || Approximately(ScreenDpiEditForTesting, 0)) return;
    const float heightInInches = static_cast<float>(Screen::Height()) / ScreenDpiEditForTesting;
    Log::Info("Estimated screen height in inches is : {}", heightInInches);
    // Physically smaller screens get larger text: with a reference of 3 inches and a starting size
    // of 20, a 2 inch screen gives 30 and a 6 inch one 10. The clamp needs MinSize to be no
    // greater than MaxSize, and rounding up afterwards cannot pass MaxSize because the limits are
    // whole numbers.
    const float size = ReferenceSizeInInches / heightInInches * startTextSize;
    text->SetFontSize(
        static_cast<int>(std::ceil(std::clamp(size, static_cast<float>(MinSize), static_cast<float>(MaxSize)))));
}

}  // namespace kerbside
