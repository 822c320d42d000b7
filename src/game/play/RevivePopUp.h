#pragma once

#include <string_view>

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Text;

/// The revive offer's countdown on the HUD: it counts `ReviveDuration` seconds of real time, so it runs while the game
/// is frozen, and shows the reason for the loss on its texts.
class RevivePopUp : public Component {
public:
    static void Describe(Type<RevivePopUp>& type);

    static inline Ref<RevivePopUp> instance;

    /// Whole seconds left, rounded up.
    int TimeRemaining() const;
    /// True once the offer has been shown in this level.
    bool WasShown() const { return shown; }
    /// Reports what became of the offer ("shown", "revive_video", "skip", "time_over"), with the level and the cause
    /// of the loss.
    static void LogOutcome(std::string_view action);

    int ReviveDuration = 8;  // s
    float startTime = 0;     // s of real time
    bool isCounting = false;
    Ref<Text> CounterText;
    Ref<Image> RingFill;
    Ref<Text> reasonText;
    Ref<Text> skipText;
    Ref<Text> reviveText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    bool shown = false;
};

}  // namespace kerbside
