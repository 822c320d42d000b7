/*
 * Drives several separate loading and start screens, each a component that begins by itself or is
 * called by name from a scene. Scene changes go through Scenes::Load, except in LoadingTips, which
 * hands its level to LevelDataManager. Loading and LoadingScene make their objects persistent so
 * that they outlast the scene they cover, and they must therefore be hidden or destroyed
 * explicitly.
 */
#include "game/shell/EarlierLoaders.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelDataManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void Loading::Describe(Type<Loading>& type) {
    type.Field("progressText", &Loading::progressText)
        .Method("LoadLevelWithPercentage", &Loading::LoadLevelWithPercentage);
}

void Loading::OnCreate() {
    // A second copy, as when its scene is opened again, removes itself and leaves the first in
    // charge.
    if (load) {
        Owner().Destroy();
        return;
    }
    load = this;
    Owner().MakePersistent();
}

void Loading::OnDestroy() {
    // The check matters because a rejected copy is destroyed too and must not clear the reference
    // to the live one.
    if (load == this) load = nullptr;
}

void Loading::ShowChildren(bool shown) {
    for (int i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).SetActive(shown);
}

void Loading::LoadLevelWithPercentage(const std::string& level) { Start(FollowLoad(level)); }

// The name is taken by value because the task outlives the call that started it.
Task Loading::FollowLoad(std::string level) {
    ShowChildren(true);
    const std::shared_ptr<SceneLoad> request = Scenes::Load(std::move(level));
    if (progressText) progressText->SetText(std::to_string(static_cast<int>(request->Progress() * 100)));
    // The lambda holds its own share of the request, which keeps it alive while the task waits.
    co_await Until([request] { return request->done; });
    ShowChildren(false);
}

void LoadingScene::Describe(Type<LoadingScene>& type) {
    type.Method("Destruct", &LoadingScene::Destruct)
        .Method("TakeUserToTheChapterSelect", &LoadingScene::TakeUserToTheChapterSelect);
}

void LoadingScene::OnStart() {
    Owner().MakePersistent();
    Time::SetScale(1);
}

void LoadingScene::Destruct() { Owner().Destroy(); }

void LoadingScene::HandleLog(const std::string& log, const std::string& stack, int) {
    lastLog = log;
    lastStack = stack;
}

void LoadingScene::TakeUserToTheChapterSelect(const std::string& text) {
    if (text == "Not Now" || text == "Reset") Scenes::Load("ChapterSelect");
}

namespace {
constexpr float StartSteps = 0.75f;  // the fill after which the level loads and the steps begin
constexpr float StepSeconds = 0.6f;
}  // namespace

void LoadingTips::Describe(Type<LoadingTips>& type) {
    type.Field("LoadingBarFill", &LoadingTips::LoadingBarFill).Method("ShowLoadingAnim", &LoadingTips::ShowLoadingAnim);
}

void LoadingTips::OnStart() {
    Time::SetScale(1);
    running = true;
}

void LoadingTips::OnFrame() {
    if (!running) return;
    // By frames, not seconds: a long stall still adds one increment.
    fill += 0.8f * std::clamp(t, 0.f, 1.f);
    // The increment itself grows, so the bar speeds up: starting from zero, n frames add up to
    // 0.00024 * n * (n - 1), which passes StartSteps on the 57th frame.
    t += 0.0006f;
    if (LoadingBarFill) LoadingBarFill->SetFillAmount(std::min(fill, 1.f));
    if (fill <= StartSteps) return;
    running = false;
    Repeat("Step", 0, StepSeconds, [this] { Step(); });
    ShowLoadingAnim();
}

// Adds up to a tenth at a time; from 0.9 on, the bar jumps to 0.98 and the repeat ends, so it
// never shows itself full.
void LoadingTips::Step() {
    fill += Random::Range(0.f, 0.1f);
    if (fill >= 0.9f) {
        fill = 0.98f;
        CancelDelayed("Step");
    }
    if (LoadingBarFill) LoadingBarFill->SetFillAmount(fill);
}

void LoadingTips::ShowLoadingAnim() {
    if (LevelDataManager::instance)
        LevelDataManager::instance->LoadLevelForLoading(VeskGameConstants::LevelSceneToLoad);
}

void Introduction::Describe(Type<Introduction>&) {}

void Introduction::OnStart() {
    Engine::Current().SetTargetFrameRate(30);
    Start(ShowThenOpenChapters());
}

Task Introduction::ShowThenOpenChapters() {
    co_await Seconds(2);
    Scenes::Load("Chapters");
}

void Preloader::Describe(Type<Preloader>&) {}

void Preloader::OnStart() {
    // The scene with the empty name is none of the game's; the engine's loader reports it, as it would any other.
    operation = Scenes::Load("");
}

}  // namespace kerbside
