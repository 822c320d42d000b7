/*
 * Keeps one holder of the older shared values alive across scene loads and offers a few actions
 * around it: posting a notification text, laying the chapter scene over the game and testing the
 * connection.
 */
#include "game/framework/legacy/GameConstants.h"

#include "engine/core/Log.h"
#include "engine/platform/Alerts.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"

namespace kerbside {

void GameConstants::Describe(Type<GameConstants>& type) {
    type.Field("currentScene", &GameConstants::currentScene)
        .Field("currentMode", &GameConstants::currentMode)
        .Field("currentScenario", &GameConstants::currentScenario)
        .Method("ShowNotification", &GameConstants::ShowNotification)
        .Method("ShowNotificationChapter", &GameConstants::ShowNotificationChapter)
        .Method("OnGameCenter", &GameConstants::OnGameCenter);
}

// The first instance claims `constants`; a later one destroys its own object. The frame rate is
// set in either case, so a scene that brings another instance sets it to 30 again.
void GameConstants::OnCreate() {
    if (!constants) {
        Owner().MakePersistent();
        constants = this;
    } else if (constants.Get() != this) {
        Owner().Destroy();
    }
    Engine::Current().SetTargetFrameRate(30);
}

void GameConstants::ShowRateUsPopUp() {
    Prefs::SetInt("OnceRatePopedUp", 1);
    Log::Info("Rate us pop-up shown");
}

void GameConstants::ShowNotificationChapter(const std::string& text) {
    // The namespace is spelled out because the class's own enum Scenes hides the scene loader
    // here.
    kerbside::Scenes::Load("ChapterUnlocked", LoadMode::Additive);
    currentNotificationText = text;
}

// Shows the alert on every failed call, so callers need no message of their own.
bool GameConstants::isNetConnected() {
    if (Network::IsReachable()) return true;
    Alerts::Show({.title = "NO INTERNET CONNECTION.",
                  .message = "YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN LATER.",
                  .buttons = {"OK"}});
    return false;
}

void PragmaData::Describe(Type<PragmaData>& type) {
    type.Field("name", &PragmaData::name).Field("val", &PragmaData::val);
}

void Pragmas::Describe(Type<Pragmas>& type) { type.Field("pData", &Pragmas::pData); }

}  // namespace kerbside
