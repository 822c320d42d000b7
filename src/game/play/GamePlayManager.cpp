#include "game/play/GamePlayManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/play/MainParker.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void GamePlayManager::Describe(Type<GamePlayManager>& type) {
    type.Field("maxDamage", &GamePlayManager::maxDamage)
        .Field("currentDamage", &GamePlayManager::currentDamage)
        .Field("maxTimeInSeconds", &GamePlayManager::maxTimeInSeconds)
        .Field("hasTimer", &GamePlayManager::hasTimer)
        .Field("isTimetrial", &GamePlayManager::isTimetrial)
        .Field("allParkings", &GamePlayManager::allParkings)
        .Field("ArrowCam", &GamePlayManager::ArrowCam)
        .Field("arrow", &GamePlayManager::arrow)
        .Field("multiParkingLevel", &GamePlayManager::multiParkingLevel)
        .Field("isRaining", &GamePlayManager::isRaining)
        .Field("revived", &GamePlayManager::revived)
        .Field("notificationTime", &GamePlayManager::notificationTime)
        .Method("WinTheGame", &GamePlayManager::WinTheGame)
        .Method("LoseTheGame", &GamePlayManager::LoseTheGame)
        .Method("TimeUp", &GamePlayManager::TimeUp)
        .Method("SwitchCar", &GamePlayManager::SwitchCar)
        .Method("settimer", &GamePlayManager::settimer)
        .Method("Next", &GamePlayManager::Next);
}

bool GamePlayManager::isFreeMode() const { return VeskGameConstants::gameMode() == GameMode::Open_World; }

int GamePlayManager::CurrentLevelNumber() const { return VeskGameConstants::CurrentLevelNumber(); }

void GamePlayManager::OnCreate() {
    gameManager = this;
    gameOver = false;
    currentDamage = maxDamage;
    for (size_t i = 0; i < allParkings.size(); ++i)
        if (allParkings[i]) allParkings[i]->myParkingNumber = static_cast<int>(i);
    if (!isFreeMode() && !allParkings.empty() && allParkings[0]) currentParkingspot = &allParkings[0]->Owner();
    Scenes::Load("HUD", LoadMode::Additive);
}

void GamePlayManager::OnStart() {
    currentDamage = maxDamage;
    levelEnd = false;
    Time::SetScale(1);
}

void GamePlayManager::OnFrame() {
    switch (currentGameState) {
        case AllGameStates::INGAME: PlayFrame(); break;
        case AllGameStates::GAMEWIN: ProcessWin(); break;
        case AllGameStates::GAMELOSE: ProcessLoss(); break;
        case AllGameStates::REVIVE: ReviveFrame(); break;
        case AllGameStates::OTHER: CreepDrag(); break;
        case AllGameStates::GAMEEND: ProcessRaceEnd(); break;
        default: break;
    }
}

void GamePlayManager::PlayFrame() {
    timer += Time::Delta();
    timeRemaining = maxTimeInSeconds - static_cast<int>(timer);
}

void GamePlayManager::CreepDrag() {}
void GamePlayManager::SteerCar() {}

void GamePlayManager::ProcessWin() {
    gameOver = true;
    VeskGameConstants::Level_win_lose = true;
    currentGameState = AllGameStates::OTHER;
    Scenes::Load("InterimScreen");
}

void GamePlayManager::ProcessLoss() {
    VeskGameConstants::gameOverByDamage = true;
    currentGameState = AllGameStates::OTHER;
    VeskGameConstants::Level_win_lose = false;
    Scenes::Load("GameOver");
}

void GamePlayManager::ReviveFrame() {}

void GamePlayManager::ProcessRaceEnd() {
    VeskGameConstants::Level_win_lose = isPlayerWinner();
    currentGameState = AllGameStates::OTHER;
    Scenes::Load("RaceResults");
}

void GamePlayManager::Parked(int parkingNumber, bool /*isCheckpoint*/) {
    currentParkingNumber = parkingNumber;
    if (currentGameState != AllGameStates::INGAME) return;
    if (parkingNumber < 0 || parkingNumber >= static_cast<int>(allParkings.size())) return;
    allParkings[parkingNumber]->SetEnabled(false);
    if (parkingNumber + 1 < static_cast<int>(allParkings.size())) {
        allParkings[parkingNumber + 1]->Owner().SetActive(true);
        currentParkingspot = &allParkings[parkingNumber + 1]->Owner();
        allParkings[parkingNumber]->Owner().SetActive(false);
        return;
    }
    WinTheGame();
}

void GamePlayManager::CheckParkingSpotType(int) {}
void GamePlayManager::_displayPointer(Ref<Object>) {}

void GamePlayManager::WinTheGame() {
    Log::Info("canWin");
    currentGameState = AllGameStates::GAMEWIN;
    levelEnd = true;
}

void GamePlayManager::LoseTheGame() {
    VeskGameConstants::Level_win_lose = false;
    currentGameState = AllGameStates::GAMELOSE;
}

void GamePlayManager::TimeUp() {
    levelEnd = true;
    Scenes::Load("GameOver");
}

bool GamePlayManager::isPlayerWinner() { return false; }
float GamePlayManager::CurrentPlayerMultiplier() const { return 1; }
float GamePlayManager::CurrentAIMultiplier() const { return 1; }
void GamePlayManager::InstantiateAssetBundleCar(Ref<Object>) {}
void GamePlayManager::chagecarfortimetrial(Ref<Object>) {}
void GamePlayManager::SwitchCar(int) {}
bool GamePlayManager::GetLoadedSceneByName(const std::string& name) const { return Scenes::IsLoaded(name); }

void GamePlayManager::settimer() {
    timer += Time::Delta();
    timeRemaining = maxTimeInSeconds - static_cast<int>(timer);
}

void GamePlayManager::Next() { Scenes::Load("Loading", LoadMode::Additive); }
void GamePlayManager::TakeCar(Object&) {}
void GamePlayManager::OnDisable() {}
void GamePlayManager::OnDestroy() {}
void GamePlayManager::OnApplicationPause(bool) {}
void GamePlayManager::OnApplicationFocus(bool) {}
void GamePlayManager::SpawnPlayerCar() {}
bool GamePlayManager::SpawnTemplateCar(const std::string&) { return false; }
void GamePlayManager::LendLevelCar() {}
void GamePlayManager::RestoreLentCar() {}
void GamePlayManager::ReleasePedals() {}

}  // namespace kerbside
