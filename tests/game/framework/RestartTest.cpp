#include "engine/platform/Prefs.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Pointing.h"
#include "engine/ui/controls/Slider.h"
#include "game/framework/dialogs/Settings.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Player.h"
#include "game/state/ScoreManager.h"

namespace kerbside {
namespace {

/// What the player chose in the settings dialog, and what the wallet holds, is there after the game is quit and
/// started again on the same data folder.
class RestartTest : public PointingTest {
protected:
    void StartGame() {
        GlobalLocalisation::Clear();  // the tables are read afresh, as in a new process
        Build(R"(
- {name: Game, GameManager: {}}
- {name: Dialogs, DialogManager: {}}
- {name: Options, from: ui/dialogs/Settings}
)");
    }
    void TapNamed(std::string_view name) {
        const std::array<Vec2, 4> corners = Named(name).Get<UiRect>()->ScreenCorners();
        Tap((corners[0] + corners[2]) * 0.5f);
    }
};

TEST_F(RestartTest, SettingsWalletAndLanguageSurviveARestart) {
    StartGame();
    ScoreManager::UpdateCoinBalance(120);
    Settings::Instance->Show();
    Step(2);
    The<Slider>("Options/Dialog/Content/MusicRow/MusicSlider").SetValue(0.25f);
    The<Slider>("Options/Dialog/Content/EffectsRow/SfxSlider").SetValue(0.75f);
    The<Dropdown>("Options/Dialog/Content/LanguageRow/LanguageDropdown").SetValue(5);
    Step();
    TapNamed("Options/Dialog/Content/Buttons/OkButton");
    Step();
    EXPECT_EQ(GlobalLocalisation::Language(), "Arabic");

    Restart();
    StartGame();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 120);
    EXPECT_EQ(GameManager::Instance->GetPlayer()->Coins(), 120);
    EXPECT_FLOAT_EQ(GameManager::Instance->BackGroundAudioVolume(), 0.25f);
    EXPECT_FLOAT_EQ(GameManager::Instance->EffectAudioVolume(), 0.75f);
    EXPECT_EQ(GlobalLocalisation::GetText("Button.Ok"), "موافق");
    EXPECT_EQ(GlobalLocalisation::Language(), "Arabic");
}

}  // namespace
}  // namespace kerbside
