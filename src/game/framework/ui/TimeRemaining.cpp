/*
 * Shows the level's running time in whole seconds, counted down from a limit or up to it. OnStart
 * settles the text, format and limit before the first drawing, and OnFrame reacts when the value
 * differs from the one last shown. With an animator, OnFrame starts the animation and raises
 * isUpdating; further changes then wait until UpdateCompleted lowers it.
 */
#include "game/framework/ui/TimeRemaining.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/levels/LevelManager.h"

namespace kerbside {

void TimeRemaining::Describe(Type<TimeRemaining>& type) {
    type.Field("CounterMode", &TimeRemaining::CounterMode)
        .Field("LimitFromLevelTimeTarget", &TimeRemaining::LimitFromLevelTimeTarget)
        .Field("Limit", &TimeRemaining::Limit)
        .Field("Text", &TimeRemaining::Text)
        .Field("LocalisationKey", &TimeRemaining::LocalisationKey)
        .Field("UpdateSettings", &TimeRemaining::UpdateSettings)
        .Method("UpdateDisplay", &TimeRemaining::UpdateDisplay)
        .Method("UpdateCompleted", &TimeRemaining::UpdateCompleted);
}

int TimeRemaining::Value() const {
    const int running =
        LevelManager::Instance ? static_cast<int>(std::floor(LevelManager::Instance->SecondsRunning)) : 0;
    // With a Limit of 60 and 12.7 seconds run, Down gives 48 and Up gives 12; past the limit they
    // stay at 0 and 60.
    return CounterMode == CounterModeType::Down ? std::max(0, Limit - running) : std::min(running, Limit);
}

void TimeRemaining::OnStart() {
    if (!Text) Text = Get<kerbside::Text>();
    // A key without a translation is itself used as the format.
    if (!LocalisationKey.empty())
        localisationString = GlobalLocalisation::GetText(LocalisationKey).value_or(LocalisationKey);
    if (LimitFromLevelTimeTarget) {
        if (const Level* level = LevelManager::Level()) Limit = static_cast<int>(level->TimeTarget);
    }
    UpdateDisplay();
}

void TimeRemaining::OnFrame() {
    if (isUpdating) return;
    const int value = Value();
    if (value == lastTimeRemaining) return;
    if (!UpdateSettings) {
        UpdateDisplay();
        return;
    }
    isUpdating = true;
    // UpdateDisplay has not run yet, so lastTimeRemaining still holds the shown value and gives
    // the direction.
    UpdateSettings->Play(value > lastTimeRemaining ? "TotalScoreIncreased" : "TotalScoreDecreased");
}

void TimeRemaining::UpdateDisplay() {
    // Recorded even without a text, or OnFrame would see a change on each frame. The value is read
    // afresh, so an animation shows the time at its event, not at its start.
    lastTimeRemaining = Value();
    if (!Text) return;
    Text->SetText(localisationString.empty()
                      ? std::to_string(lastTimeRemaining)
                      : FormatList(localisationString, std::vector<FormatArg>{lastTimeRemaining}));
}

}  // namespace kerbside
