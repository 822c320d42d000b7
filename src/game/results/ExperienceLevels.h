#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Text;
class Slider;

/// Experience from the player's stars: every ten stars make one level.
struct ExperienceLevel {
    float xpLevel = 0;   ///< a tenth of the stars
    int xpLevelUP = 0;   ///< whole levels passed, counting from 0
    float fraction = 0;  ///< how far into the next level, 0 to 0.9

    /// Reads the stars and stores the level (counted from 1) in `totalXPCount`.
    static ExperienceLevel FromStars();
};

/// Unlocks and stores every locked chapter whose experience level the player has reached. The win screen also reports
/// the unlock as its own event.
void CheckForChapterUnlock(bool fromWinScreen);
/// Unlocks every catalogue car that unlocks at an experience level the player has reached.
void CheckForCarUnlock(bool flush);

/// The experience bar on screens after a level: fills towards the player's experience, wrapping at each level.
class CalculateXP : public Component {
public:
    static void Describe(Type<CalculateXP>& type);

    Ref<Slider> XPFillSlider;
    Ref<Object> XPBarGlow;
    int duration = 3;  // s the bar takes to fill
    int xpLevelUP = 0;
    float xpLevel = 0, xpLevelInc = 0;

protected:
    void OnStart() override;
    /// Fills the bar by `target` levels from where it stands; `onWrap` runs as it passes a level.
    Task FillBar(float target, std::function<void()> onWrap, std::function<void()> onDone);
    void ShowFill(float fill);
};

/// The win screen's experience: the bar, and on a new level a panel paying a coin bonus once.
class InterimScreenXPManager : public CalculateXP {
public:
    static void Describe(Type<InterimScreenXPManager>& type);

    static inline Ref<InterimScreenXPManager> _inst;

    void StartXPAnim();
    void GiveBonus();
    void CloseXpPanel();

    Ref<Object> XPPanel, okButton;
    Ref<Text> XPLevelText, BonusCoinsText;
    /// The car shown on the screen, hidden behind the level-up panel.
    Ref<Object> interimCar;

private:
    void OnCreate() override;
    void OnStart() override;

    bool bonusPaid = false;
};

/// The skill title of the player's experience, in capitals.
class ShowXPSkilllevel : public Component {
public:
    static void Describe(Type<ShowXPSkilllevel>&) {}

private:
    void OnEnable() override { Show(); }
    void OnStart() override { Show(); }
    void Show();
};

/// Lets a scene animation start the win screen's bar.
class StartXPAnim : public Component {
public:
    static void Describe(Type<StartXPAnim>& type);
    void StartXPAnimation();
};

}  // namespace kerbside
