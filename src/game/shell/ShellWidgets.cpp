/*
 * Runs a set of small screen components: number and fill animations, a snapping strip, a following
 * panel, button and text styling, and switches for objects and meshes. They do not call one
 * another, and each finds its targets through scene fields or on its own object. The Describe
 * functions bind the field and method names to members. The animated ones advance per frame or by
 * a coroutine, and optional references are tested before use, so a partly filled scene object does
 * less instead of failing.
 */
#include "game/shell/ShellWidgets.h"

#include <cmath>
#include <limits>

#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/garage/BaseGarage.h"

namespace kerbside {
namespace {

constexpr float CountStep = 35;
constexpr float CountPause = 0.01f;  // s between steps

// Cuts the fraction and pads with a zero: 5.9 gives "05", while 105 keeps its three digits.
std::string TwoDigits(float value) { return fmt::format("{:02d}", static_cast<int>(value)); }

}  // namespace

void NumberLerp::Describe(Type<NumberLerp>& type) { type.Field("thisText", &NumberLerp::thisText); }

// The target is read from the text itself, so the label must hold its final number when the object
// is enabled. A label that is no number stays as it is and no count starts.
void NumberLerp::OnEnable() {
    thisText = Get<Text>();
    if (!thisText) return;
    const std::optional<float> number = ParseFloat(thisText->GetText());
    if (!number) return;
    targetVal = *number;
    currentVal = 0;
    Start(Count());
}

// The test comes after the step is shown, so even a target of 0 passes through one step. For 100
// the label reads 35, 70, 105 and then 100.
Task NumberLerp::Count() {
    for (;;) {
        currentVal += CountStep;
        thisText->SetText(TwoDigits(currentVal));
        co_await Seconds(CountPause);
        if (currentVal >= targetVal) break;
    }
    // Steps of 35 seldom land on the target, so the exact number is written last.
    thisText->SetText(TwoDigits(targetVal));
}

void ImageFillAnimate::Describe(Type<ImageFillAnimate>& type) {
    type.Field("displayText", &ImageFillAnimate::displayText)
        .Field("cooldownSpeed", &ImageFillAnimate::cooldownSpeed)
        .Field("TargetValue", &ImageFillAnimate::TargetValue)
        .Property("cooldownTimeout", &ImageFillAnimate::CooldownTimeout, &ImageFillAnimate::SetCooldownTimeout)
        .Method("StartCoolDown", &ImageFillAnimate::StartCoolDown)
        .Method("StopCooldown", &ImageFillAnimate::StopCooldown);
}

void ImageFillAnimate::OnStart() { target = Get<Image>(); }

// Counts the remaining seconds down and turns them into a rising fill. With TargetValue 1, a
// timeout of 4 and 1 s left, the ratio is 0.25, the fill 0.75 and the text "75%". Nothing moves
// until StartCoolDown sets the flag; the seconds themselves are loaded in OnEnable.
void ImageFillAnimate::OnFrame() {
    if (!cooldownActive) return;
    cooldownTimeRemaining -= Time::Delta() * cooldownSpeed;
    if (cooldownTimeRemaining < 0) {
        StopCooldown();
        return;
    }
    // A timeout of 0 would divide by zero; the ratio 0 shows the full TargetValue instead.
    Show(Lerp(TargetValue, 0, cooldownTimeout > 0 ? cooldownTimeRemaining / cooldownTimeout : 0));
}

// Also the normal end of the animation: it shows the exact TargetValue, which the last frame's
// step need not have reached.
void ImageFillAnimate::StopCooldown() {
    Show(TargetValue);
    cooldownActive = false;
    cooldownTimeRemaining = 0;
}

void ImageFillAnimate::Show(float fill) {
    if (target) target->SetFillAmount(fill);
    if (displayText) displayText->SetText(fmt::format("{0}%", static_cast<int>(std::ceil(fill * 100))));
}

void Snap::Describe(Type<Snap>& type) {
    type.Field("scroller", &Snap::scroller).Field("snapPoints", &Snap::snapPoints).Field("snapSpeed", &Snap::snapSpeed);
}

// Choosing and moving are separate: the nearest point is picked once, on release, and later frames
// ease towards it until the next release picks again.
void Snap::OnFrame() {
    if (!scroller || snapPoints.empty()) return;
    if (Input::PrimaryUp()) {
        // Sized again here because snapPoints is public and may have changed length since OnStart.
        distances.resize(snapPoints.size());
        float smallest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < snapPoints.size(); ++i) {
            distances[i] = std::abs(scroller->AnchoredPosition().x - snapPoints[i]);
            smallest = std::min(smallest, distances[i]);
        }
        for (size_t i = 0; i < distances.size(); ++i) {
            // No break, so on a tie the later point wins: at x 0 with points -100 and 100, index
            // becomes 1.
            if (distances[i] == smallest) index = static_cast<int>(i);
        }
    }
    // Until the first release there is no chosen point, and the strip stays where the scene put
    // it.
    if (index < 0) return;
    toSnapPoint = snapPoints[index];
    // While the pointer is down the drag owns the position; easing now would pull against it.
    if (Input::PrimaryHeld()) return;
    const Vec2 position = scroller->AnchoredPosition();
    // Covers a share of the remaining distance each frame: at speed 10 and 0.02 s that is a fifth,
    // so from 0 towards 100 it goes to 20, then 36. The y is kept.
    scroller->SetAnchoredPosition(Lerp(position, Vec2(toSnapPoint, position.y), snapSpeed * Time::Delta()));
}

void MoveWIthThisPanel::Describe(Type<MoveWIthThisPanel>& type) {
    type.Field("targetRect", &MoveWIthThisPanel::targetRect);
}

void MoveWIthThisPanel::OnStart() {
    thisRect = Get<UiRect>();
    if (thisRect) initRectYPos = thisRect->AnchoredPosition().y;
}

void MoveWIthThisPanel::OnFrame() {
    if (!thisRect || !targetRect) return;
    // The offset is this panel's own starting y: with 20 at the start and the target at 100, it
    // sits at 120.
    thisRect->SetAnchoredPosition({thisRect->AnchoredPosition().x, targetRect->AnchoredPosition().y + initRectYPos});
}

void SetButtonSizeOnSelect::Describe(Type<SetButtonSizeOnSelect>& type) {
    type.Field("buttons", &SetButtonSizeOnSelect::buttons)
        .Field("originalSize", &SetButtonSizeOnSelect::originalSize)
        .Method("SetImageSize", &SetButtonSizeOnSelect::SetImageSize);
}

void SetButtonSizeOnSelect::SetImageSize() {
    for (const Ref<UiRect>& button : buttons) {
        if (button) button->SetSizeDelta({button->SizeDelta().x, originalSize.y});
    }
}

void SetTextColor::Describe(Type<SetTextColor>& type) {
    type.Field("texts", &SetTextColor::texts).Method("SetColor", &SetTextColor::SetColor);
}

// White goes first because the chosen text may be in the row too; the other order would wipe out
// its yellow. A null text leaves the whole row white.
void SetTextColor::SetColor(Ref<Text> text) {
    for (const Ref<Text>& each : texts) {
        if (each) each->SetColor(Colors::White);
    }
    if (text) text->SetColor(Colors::Yellow);
}

void TitleBar::Describe(Type<TitleBar>& type) { type.Method("RefreshTitleBar", &TitleBar::RefreshTitleBar); }

void DisableObject::Describe(Type<DisableObject>& type) {
    type.Method("DisableThisObject", &DisableObject::DisableThisObject);
}

void DisableObject::DisableThisObject() { Owner().SetActive(false); }

void DisableOnTOuch::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    if (const Ref<MeshRenderer> mesh = Get<MeshRenderer>()) mesh->SetEnabled(false);
}

void DisableCaliberInGame::Describe(Type<DisableCaliberInGame>& type) {
    type.Field("CaliberObject", &DisableCaliberInGame::CaliberObject);
}

// Whether the garage exists is checked only at this moment, so a garage that appears later changes
// nothing until the next enable.
void DisableCaliberInGame::OnEnable() {
    if (CaliberObject) CaliberObject->SetActive(static_cast<bool>(BaseGarage::_inst));
}

}  // namespace kerbside
