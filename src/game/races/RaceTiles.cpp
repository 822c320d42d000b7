/*
 * Takes the player from the academy menu through the race screen and matchmaking into a race
 * level. A mode tile picks its level from the selected world's range, so the race world must be
 * selected before the tiles are created. Coins or the last required video lead to the same step,
 * which stores the mode and scene name globally, selects the level and loads the intro scene.
 * There the matchmaking panel reads the selected level back, sets up the opponent and starts the
 * level after a delay. The static fee links the two scenes: set on payment, then refunded or
 * zeroed.
 */
#include "game/races/RaceTiles.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/VehicleTypes.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/garage/CarCustomisation.h"
#include "game/garage/CarDisplays.h"
#include "game/levels/LevelDataManager.h"
#include "game/races/OpponentLooks.h"
#include "game/races/RaceData.h"
#include "game/races/RaceOpponent.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/EnumHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Switches the world and the level list together, since level lookups go through the list and
// would otherwise still find the previous world's levels. An unknown number changes neither.
void SelectWorld(int number) {
    if (!GameManager::IsActive()) return;
    GameManager& game = *GameManager::Instance;
    World* world = game.Worlds().GetItem(number);
    if (!world) return;
    game.Worlds().SetSelected(number);
    game.SetLevels(world->SharedLevels());
}

// English picks its plural here: 3 gives "3 VIDEOS", 1 gives "1 VIDEO". Other languages leave the
// wording to their localised format, and a missing text falls back to the bare number.
std::string VideoText(int videos) {
    if (GlobalLocalisation::Language() == "English")
        return fmt::format("{} {}", videos, videos > 1 ? "VIDEOS" : "VIDEO");
    const FormatArg count[] = {videos};
    return GlobalLocalisation::FormatText("Races.VideosLeft", count).value_or(std::to_string(videos));
}

}  // namespace

Task PaintShownCar(Ref<Object> car, int colour) {
    co_await NextFrame();
    // The car can be destroyed during the frame's wait, so it is tested again here. It is taken by
    // value because the task outlives the call that started it.
    if (!car) co_return;
    const Ref<CarCustomisation> looks = car->GetInChildren<CarCustomisation>();
    // The modes are bit flags, and a car without the colour bit keeps the look it has.
    if (looks && (looks->Modes() & CustomiseOptions::COLORS)) looks->SetColorMaterial(colour);
}

void RaceTile::Describe(Type<RaceTile>& type) { type.Method("Open", &RaceTile::Open); }

void RaceTile::Open() {
    VeskFirebaseHelper::LogFireBaseEvent("tap_screen_button", "button_name", "races", true);
    Scenes::Load("Races");
}

void RaceMenu::Describe(Type<RaceMenu>& type) {
    type.Field("NotEnoughCoins", &RaceMenu::NotEnoughCoins).Method("Back", &RaceMenu::Back);
}

void RaceMenu::OnCreate() { SelectWorld(RaceWorld); }

void RaceMenu::OnFrame() {
    if (!Input::BackPressed()) return;
    if (NotEnoughCoins && NotEnoughCoins->IsActiveSelf()) {
        NotEnoughCoins->SetActive(false);
        // Without this return the same key press would close the popup and leave the screen too.
        return;
    }
    Back();
}

void RaceMenu::SelectAcademy() { SelectWorld(1); }

// The world, its levels and the menu state are all put back before the menu scene is requested.
void RaceMenu::Back() {
    SelectAcademy();
    VeskGameConstants::MainMenuState.Set(MENUSTATE::Academy_Menu);
    Scenes::Load("Menu");
}

void RaceModeButton::Describe(Type<RaceModeButton>& type) {
    type.Field("Mode", &RaceModeButton::Mode)
        .Field("pathPrefix", &RaceModeButton::pathPrefix)
        .Field("LevelScene", &RaceModeButton::LevelScene)
        .Field("ModeName", &RaceModeButton::ModeName)
        .Field("PrizeValue", &RaceModeButton::PrizeValue)
        .Field("CoinValue", &RaceModeButton::CoinValue)
        .Field("VideoValue", &RaceModeButton::VideoValue)
        .Field("NotEnoughCoinsPopup", &RaceModeButton::NotEnoughCoinsPopup)
        .Method("CoinsToEnter", &RaceModeButton::CoinsToEnter)
        .Method("WatchVideoToEnter", &RaceModeButton::WatchVideoToEnter);
}

// Loads the mode's data on first use and keeps it. Asset numbers start at 1 while the enum value
// is used as it stands, so a value of 0 loads "RaceMode/RaceMode_1" with the default prefix. A
// failed load leaves the pointer null, so callers must check it, and the next call tries again.
std::shared_ptr<const RaceMode> RaceModeButton::ModeData() {
    if (!_modeData) _modeData = RaceMode::Load(pathPrefix + std::to_string(static_cast<int>(Mode) + 1));
    return _modeData;
}

std::string RaceModeButton::LowerModeName() const { return ToLower(EnumName(Mode)); }

// Fills the labels first, so they show even when no level can be chosen. Each early return leaves
// the level number at 0.
void RaceModeButton::OnCreate() {
    Initialise();
    if (!ModeData()) return;
    const int next = ModeData()->GetNextLevelNumber();
    if (!GameManager::IsActive()) return;
    GameManager& game = *GameManager::Instance;
    const World* world = game.Worlds().Selected();
    const int w = world ? world->Number : 0;
    // World numbers start at 1 and the vector at 0, so world 3 reads entry 2. No selected world
    // counts as 0 and is turned away here.
    if (w < 1 || w > static_cast<int>(game.WorldLevelNumbers.size())) return;
    const MinMax range = game.WorldLevelNumbers[static_cast<size_t>(w - 1)];
    // Keeps the mode's progress inside the world: with a range of 41 to 60, a next level of 61
    // becomes 60 and one of 12 becomes 41. The clamp needs Min to be no greater than Max.
    currentLevelNumber = std::clamp(next, range.Min, range.Max);
    Log::Info("MULTIPLAYER-- Level selected for {}{}", ModeData()->ModeName(), currentLevelNumber);
    currentLevel = game.Levels().GetItem(currentLevelNumber);
}

// Also run after a watched video, to bring the remaining count up to date. Labels the scene leaves
// unset are skipped.
void RaceModeButton::Initialise() {
    const auto mode = ModeData();
    if (!mode) return;
    if (ModeName) ModeName->SetText(mode->ModeName());
    if (PrizeValue) PrizeValue->SetText(std::to_string(mode->PrizeValue()));
    if (CoinValue) CoinValue->SetText(std::to_string(mode->CoinsRequired()));
    if (VideoValue) VideoValue->SetText(VideoText(mode->VideosRemaining()));
}

/// The level is checked before any coin is taken: a tile without a race level to start takes nothing.
void RaceModeButton::CoinsToEnter() {
    const auto mode = ModeData();
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    // Looked up again: the level list may have been rebuilt since the tile was made.
    currentLevel = GameManager::IsActive() ? GameManager::Instance->Levels().GetItem(currentLevelNumber) : nullptr;
    // The cast gives null both for a level that was not found and for one that is not a race, so a
    // single test covers the two.
    if (!mode || !dynamic_cast<const MultiplayerLevel*>(currentLevel)) {
        Log::Info("MULTIPLAYER --> no race level {} to start", currentLevelNumber);
        return;
    }
    const int fee = mode->CoinsRequired();
    // A balance equal to the fee is enough: 100 coins pay a fee of 100 and leave 0.
    if (ScoreManager::GetCoinBalance() < fee) {
        if (NotEnoughCoinsPopup) NotEnoughCoinsPopup->SetActive(true);
        VeskFirebaseHelper::LogFireBaseEvent("not_enough_currency", "item_type", "racemode_" + LowerModeName(), true);
        return;
    }
    ScoreManager::UpdateCoinBalance(-fee);
    // Recorded before the intro scene is requested, because matchmaking refunds exactly this
    // amount if the race is called off.
    feePaid = fee;
    VeskGameConstants::CoinsSpent.Set(VeskGameConstants::CoinsSpent() + fee);
    VeskFirebaseHelper::UserProperty("total_coins_spent", std::to_string(VeskGameConstants::CoinsSpent()));
    LoadLevel();
    const std::string source = VeskGameConstants::IsCoinsBought(fee);
    const std::string spend = "spend_virtual_currency";
    // Each event is built with one call per parameter, and here only the last call of an event
    // passes true.
    VeskFirebaseHelper::LogFireBaseEvent(spend, "item_name", "multiplayer_entry_fee_" + LowerModeName(), false);
    VeskFirebaseHelper::LogFireBaseEvent(spend, "virtual_currency_name", "coins", false);
    VeskFirebaseHelper::LogFireBaseEvent(spend, "coins", fee, false);
    VeskFirebaseHelper::LogFireBaseEvent(spend, "coin_source", source, false);
    VeskFirebaseHelper::LogFireBaseEvent(spend, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(spend, "level", VeskGameConstants::LastPlayedLevelNo(), true);
    const std::string entry = "multiplayer_mode_entry";
    VeskFirebaseHelper::LogFireBaseEvent(entry, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(entry, "coins", fee, false);
    VeskFirebaseHelper::LogFireBaseEvent(entry, "coin_source", source, true);
}

void RaceModeButton::WatchVideoToEnter() {
    const std::string event = "multiplayer_mode_video_watched";
    if (!Network::IsReachable()) {
        VeskGameConstants::ShowNoInternetPopup();
        VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "popup", "no_internet", false);
        return;
    }
    if (!ModeData()) return;
    Log::Info("Watch video for {}", ModeData()->ModeName());
    VeskGameConstants::isWatchVideoForRaceMode = true;
    // The result can arrive after the tile is gone, so the handlers hold a reference they can test
    // instead of a bare this. They are added before the video is shown, so that a prompt answer
    // still finds them.
    const Ref<RaceModeButton> self = this;
    VeskAdHelper::OnRewardedVideoWatched.Add([self] {
        if (self) self->EntrybyAds();
    });
    VeskAdHelper::OnRewardedVideo_NoAds.Add([self] {
        if (self) self->VideoNoAds();
    });
    VeskAdHelper::ShowRewardedVideo();
}

// Only logs: the remaining count stays as it was, and the player can try again.
void RaceModeButton::VideoNoAds() {
    const std::string event = "multiplayer_mode_video_watched";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "popup", "no_ads", true);
}

// Counts one watched video and enters the race on the last. With 3 required, the first leaves 2
// and logs 1 watched, the second leaves 1 and logs 2, and the third leaves 0, logs 3 and starts
// the race. A count already at 0 or below is ignored.
void RaceModeButton::EntrybyAds() {
    VeskGameConstants::isWatchVideoForRaceMode = false;
    const auto mode = ModeData();
    if (!mode || mode->VideosRemaining() <= 0) return;
    const int left = mode->VideosRemaining() - 1;
    mode->SetVideosRemaining(left);
    Log::Info("{} Video watched for  {}", left, mode->ModeName());
    const std::string event = "multiplayer_mode_video_watched";
    VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "video_watched", mode->VideoCountRequired() - left, false);
    if (left > 0) return Initialise();
    // This entry cost no coins, so an amount left here would be paid out as a refund if
    // matchmaking called the race off.
    feePaid = 0;
    LoadLevel();
    // Refilled so that the next entry by video asks for the full number again.
    mode->SetVideosRemaining(mode->VideoCountRequired());
}

// Shared end of both ways in. It leaves behind what the following scenes need, so the mode and the
// selected level must be set before the scene change.
void RaceModeButton::LoadLevel() {
    // The key's presence is the marker, so the first-time event is logged once for as long as the
    // preferences are kept.
    if (!Prefs::Has("MultiPlayerFTUE_tap_level_1")) {
        Prefs::SetString("MultiPlayerFTUE_tap_level_1", "oneTime");
        VeskFirebaseHelper::LogFireBaseEvent("multiplayer_ftue_tap_level_1", "tap", "tap", false);
    }
    VeskGameConstants::_currentRaceMode = Mode;
    VeskGameConstants::_currentRaceModeData = ModeData();
    if (GameManager::IsActive()) {
        GameManager::Instance->Levels().SetSelected(currentLevelNumber);
        if (Level* selected = GameManager::Instance->Levels().Selected()) selected->UpdatePlayerPrefs();
    }
    Prefs::Save();
    const std::string key = ToLower(EnumName(VeskGameConstants::gameMode())) + "_played";
    Prefs::SetInt(key, Prefs::GetInt(key) + 1);
    Prefs::Save();
    // The pattern is a field, known only at run time, so it needs fmt::runtime; a malformed one
    // throws. "Level_{0}" with level 42 gives "Level_42". The name is only stored here, as the
    // intro scene comes first.
    VeskGameConstants::LevelSceneToLoad = fmt::format(fmt::runtime(LevelScene), currentLevelNumber);
    Scenes::Load("RaceIntro");
}

void MatchMakingPanel::Describe(Type<MatchMakingPanel>& type) {
    type.Field("PlayerName", &MatchMakingPanel::PlayerName)
        .Field("PlayerFlag", &MatchMakingPanel::PlayerFlag)
        .Field("PlayerCarSpawnPoint", &MatchMakingPanel::PlayerCarSpawnPoint)
        .Field("AIName", &MatchMakingPanel::AIName)
        .Field("AIFlag", &MatchMakingPanel::AIFlag)
        .Field("AICarSpawnPoint", &MatchMakingPanel::AICarSpawnPoint)
        .Field("LevelLoadDelay", &MatchMakingPanel::LevelLoadDelay)
        .Field("onMatched", &MatchMakingPanel::onMatched)
        .Method("LoadLevelWithDelay", &MatchMakingPanel::LoadLevelWithDelay);
}

// Builds both sides of the line-up. Only a run that reaches the end sets ready, and OnStart raises
// onMatched only then, so a race called off here never starts its countdown.
void MatchMakingPanel::OnCreate() {
    const std::string playerCar = VeskGameConstants::CurrentCar();
    if (PlayerCarSpawnPoint)
        if (const Ref<Object> shown = PlayerCarSpawnPoint->InstantiateVehiclePrefab(playerCar))
            Start(PaintShownCar(shown, Prefs::GetInt(playerCar + "Color Number")));
    if (PlayerFlag) PlayerFlag->SetTexture(LocaleFlags::CurrentFlag());

    currentLevelData = GameManager::IsActive()
                           ? dynamic_cast<const MultiplayerLevel*>(GameManager::Instance->Levels().Selected())
                           : nullptr;
    if (!currentLevelData) return CallOff("the selected level is no race");
    // The opponent's car depends on the one the player drives. It is kept globally, beyond this
    // panel.
    VeskGameConstants::OpponentCarPrefab = currentLevelData->GetAIVehicle(playerCar);
    if (!VeskGameConstants::OpponentCarPrefab) return CallOff("the race has no opponent car");
    const std::string opponentCar = OpponentCarName(VeskGameConstants::OpponentCarPrefab.Get());
    // The colour is drawn among the car's paints but its last; it is used for this race only.
    const Ref<MultiplayerAiColorSwitch> paints =
        VeskGameConstants::OpponentCarPrefab->GetInChildren<MultiplayerAiColorSwitch>(Search::IncludeInactive);
    if (paints) paints->SetRandomColor();
    // The colour number is static and is set by the draw above, so the draw must come first. A car
    // without paints is left alone, as the number would not belong to this race.
    if (AICarSpawnPoint)
        if (const Ref<Object> shown = AICarSpawnPoint->InstantiateVehiclePrefab(opponentCar); shown && paints)
            Start(PaintShownCar(shown, MultiplayerAiColorSwitch::OpponentCarColorNo));

    const Asset<AINamesData> names = Resources::Load<AINamesData>(std::string(AINamesData::Path));
    // Without a name list the opponent already held stays in use; if there is none, the name and
    // flag are shown empty.
    if (names) VeskGameConstants::_currentAIPlayer = names->GetRandomAIPlayer();
    const auto& player = VeskGameConstants::_currentAIPlayer;
    if (AIName) AIName->SetText(player ? ToUpper(player->Name()) : "");
    if (AIFlag) AIFlag->SetTexture(player ? player->Flag : Asset<Texture>());
    ready = true;
}

void MatchMakingPanel::LoadLevelWithDelay() {
    if (ready) Start(LoadAfter(LevelLoadDelay));
}

Task MatchMakingPanel::LoadAfter(float seconds) {
    co_await Seconds(seconds);
    LoadLevel();
}

/// The race loads only while the race can start: with the connection gone the fee goes back.
void MatchMakingPanel::LoadLevel() {
    // Tested after the delay, so a connection lost during the countdown still counts.
    if (!Network::IsReachable()) {
        VeskGameConstants::ShowNoInternetPopup();
        return CallOff("the connection was lost");
    }
    // From here the fee is spent. The static outlives the scene, so a later race called off could
    // otherwise refund this one.
    RaceModeButton::feePaid = 0;
    if (LevelDataManager::instance) LevelDataManager::instance->LoadCurrentSelectedLevel();
}

// Undoes the payment and returns to the race screen. After a fee of 200 the balance rises by 200
// and the record drops to 0, so a second call refunds nothing; an entry by video has 0 recorded
// and gets no coins. The reason is only logged.
void MatchMakingPanel::CallOff(std::string_view why) {
    Log::Info("MULTIPLAYER --> race called off: {}", why);
    if (RaceModeButton::feePaid > 0) ScoreManager::UpdateCoinBalance(RaceModeButton::feePaid);
    RaceModeButton::feePaid = 0;
    ready = false;
    Scenes::Load("Races");
}

}  // namespace kerbside
