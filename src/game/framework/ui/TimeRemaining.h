#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class Animator;
class Text;

/// The level's clock: seconds left of `Limit`, or seconds taken up to it. With an animator, a change plays
/// "TotalScoreIncreased" or "TotalScoreDecreased", whose events call UpdateDisplay and then UpdateCompleted.
class TimeRemaining : public Component {
public:
    enum class CounterModeType { Up, Down };
    static void Describe(Type<TimeRemaining>& type);

    CounterModeType CounterMode = CounterModeType::Down;
    /// Takes `Limit` from the level's time target at start.
    bool LimitFromLevelTimeTarget = false;
    int Limit = 0;  ///< seconds
    Ref<kerbside::Text> Text;
    /// A format with the seconds as {0}.
    std::string LocalisationKey;
    Ref<Animator> UpdateSettings;

    int Value() const;
    void UpdateDisplay();
    void UpdateCompleted() { isUpdating = false; }

private:
    void OnStart() override;
    void OnFrame() override;

    std::string localisationString;
    bool isUpdating = false;
    int lastTimeRemaining = 0;  ///< seconds
};

}  // namespace kerbside
