// The HUD's ways out of a level: the race exit question, the settings and offers overlays, and the menus.
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Sprite.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/play/UIManager.h"
#include "game/races/RaceOpponent.h"
#include "game/results/ResultEvents.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

namespace {
// Leads the player out of a level or lays another scene over it. PauseButton picks the route: a
// race asks a Yes/No question whose answer reaches GoToRaceSelect, while other levels are paused
// through _Pause. Settings and offers are loaded additively, so the level stays loaded beneath
// them.
constexpr std::string_view FirstScene = "Boot";
constexpr float SpritePixelsPerUnit = 100;
constexpr float MainSceneDelay = 0.01f;  // s of game time

// A scene that is not in the build is skipped quietly, so the button then does nothing.
void LoadIfThere(std::string_view scene, LoadMode mode) {
    if (Scenes::Exists(scene)) Scenes::Load(std::string(scene), mode);
}
}  // namespace

// The presence of the opponent spawner is what marks a race.
bool UIManager::InRace() { return static_cast<bool>(MultiplayerAISpawner::instance); }

void UIManager::PauseButton() {
    if (InRace()) {
        _PauseMultiplayer();
        return;
    }
    _Pause();
}

void UIManager::_PauseMultiplayer() {
    // The race runs on behind the question; only a Yes leaves it. Level scenes carry no dialog manager of their own,
    // so the HUD brings one.
    if (!DialogManager::Instance) Owner().Add<DialogManager>();
    RaceExitPopup = &DialogManager::Instance->Show({.templateName = "RaceExitPopup",
                                                    .titleKey = "RaceExitPopup.Title",
                                                    .textKey = "RaceExitPopup.Message",
                                                    .doneCallback =
                                                        [](DialogInstance& dialog) {
                                                            // The HUD is looked up when the answer comes, not
                                                            // captured when the question is asked, so an answer
                                                            // given with no HUD is ignored.
                                                            if (UIManager::ui) UIManager::ui->GoToRaceSelect(dialog);
                                                        },
                                                    .dialogButtons = DialogInstance::DialogButtonsType::YesNo});
}

void UIManager::GoToRaceSelect(DialogInstance& dialog) {
    // The callback also runs for a No, which must leave the race untouched.
    if (dialog.DialogResult != DialogInstance::DialogResultType::Yes) return;
    // Logged before the menu loads, while the level's values still stand. The spelling of the end
    // reason is part of the reported data; altering it would split the figures.
    LogEvent("multiplayer_race_end", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                      {"level", VeskGameConstants::LastPlayedLevelNo()},
                                      {"closing_coin_balance", ScoreManager::GetCoinBalance()},
                                      {"end_reason", "abondon_pause"}});
    Scenes::Load("Menu");
}

void UIManager::OpenSettings() { LoadIfThere("Settings", LoadMode::Additive); }

void UIManager::ShowOfferWall() { LoadIfThere("Offers", LoadMode::Additive); }

void UIManager::GotoModeSelect() {
    GameConstants::restartCount = 0;
    Scenes::Load(std::string(FirstScene));
    // Loaded second because it is additive and has to sit on top of the first scene.
    LoadIfThere("Garage", LoadMode::Additive);
}

void UIManager::StartLevelDelayedMain() { Start(LoadMainLater()); }

Task UIManager::LoadMainLater() {
    // Counted in game time, so the wait does not run out while the time scale is 0.
    co_await Seconds(MainSceneDelay);
    Scenes::Load(std::string(FirstScene));
}

void UIManager::MoreGames() {}

void UIManager::ToGarage() {}

Asset<Sprite> UIManager::GetSpriteFromResources(const std::string& name) {
    const Asset<Texture> texture = Resources::Load<Texture>(name);
    if (!texture) return nullptr;
    // At 100 pixels to the unit, a texture 200 pixels wide makes a sprite 2 units wide.
    return Asset<Sprite>::Make(Sprite{.texture = texture, .pixelsPerUnit = SpritePixelsPerUnit});
}

}  // namespace kerbside
