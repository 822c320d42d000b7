/*
 * Runs the revive offer's countdown from the moment its object is enabled. OnEnable picks the
 * texts from the cause of the loss, notes the real time and reports the offer as shown; OnFrame
 * then derives the seconds left from that start time and updates the number and the ring. Reaching
 * zero only stops the counting: the offer is not closed here.
 */
#include "game/play/RevivePopUp.h"

#include <cmath>

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void RevivePopUp::Describe(Type<RevivePopUp>& type) {
    type.Field("ReviveDuration", &RevivePopUp::ReviveDuration)
        .Field("CounterText", &RevivePopUp::CounterText)
        .Field("RingFill", &RevivePopUp::RingFill)
        .Field("reasonText", &RevivePopUp::reasonText)
        .Field("skipText", &RevivePopUp::skipText)
        .Field("reviveText", &RevivePopUp::reviveText)
        .Field("isCounting", &RevivePopUp::isCounting);
}

void RevivePopUp::OnCreate() { instance = this; }

void RevivePopUp::OnEnable() {
    if (!instance) instance = this;
    // A missing translation leaves the text as it was laid out.
    const auto set = [](const Ref<Text>& text, const char* key) {
        if (!text) return;
        if (const std::optional<std::string> found = GlobalLocalisation::GetText(key)) text->SetText(*found);
    };
    // A pedestrian hit takes precedence when both flags are set, here and in LogOutcome. With
    // neither set, the texts stay unchanged.
    if (VeskGameConstants::gameOverByPedestrian) {
        set(reasonText, "ReviveNow2.PedestrianhitT1.Text");
        set(reviveText, "Revivenow.Watchavideo.button.Text");
        set(skipText, "Revivenow.Dontcare.button.Text");
    } else if (VeskGameConstants::gameOverByDamage) {
        set(reasonText, "ReviveNow1.CardamageT1.Text");
        set(reviveText, "RepairNow.button.Text");
        set(skipText, "Revivenow.Dontcare.button.Text");
    }
    startTime = Time::RealNow();
    isCounting = true;
    shown = true;
    VeskAdHelper::ToggleBanner(false);
    RevivePopUp::LogOutcome("shown");
}

// Parameters are passed one call at a time under a single event name, and only the closing
// "action" call passes true, so it has to stay last. Without a known cause, end_reason is left
// out.
void RevivePopUp::LogOutcome(std::string_view action) {
    const std::string event = "display_revive_popup";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    if (VeskGameConstants::gameOverByPedestrian)
        VeskFirebaseHelper::LogFireBaseEvent(event, "end_reason", "lose_by_pedestrian", false);
    else if (VeskGameConstants::gameOverByDamage)
        VeskFirebaseHelper::LogFireBaseEvent(event, "end_reason", "lose_by_health", false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "action", std::string(action), true);
}

// With 8 s offered and 2.3 s gone, 5.7 rounds up to 6. The result goes negative well after the
// end, so callers should test for zero or less.
int RevivePopUp::TimeRemaining() const {
    return static_cast<int>(std::ceil(static_cast<float>(ReviveDuration) - (Time::RealNow() - startTime)));
}

void RevivePopUp::OnFrame() {
    if (!isCounting) return;
    const int left = TimeRemaining();
    if (left <= 0) {
        if (CounterText) CounterText->SetText("0");
        if (RingFill) RingFill->SetFillAmount(1);
        isCounting = false;
        return;
    }
    if (CounterText) CounterText->SetText(std::to_string(left));
    // The ring moves in whole-second steps: 6 of 8 left fills 1 - 6/8 = 0.25.
    if (RingFill && ReviveDuration > 0)
        RingFill->SetFillAmount(1 - static_cast<float>(left) / static_cast<float>(ReviveDuration));
}

// Hiding the offer stops the count; showing it again starts from the full duration.
void RevivePopUp::OnDisable() { isCounting = false; }

}  // namespace kerbside
