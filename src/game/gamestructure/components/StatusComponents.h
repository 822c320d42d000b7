#pragma once

#include "engine/ui/Image.h"
#include "game/framework/display/ColorHSV.h"
#include "game/framework/display/ShowValueAnimated.h"
#include "game/gamestructure/components/EnableDisableGameObjectMessaging.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/gamestructure/messages/GameItemMessages.h"

namespace kerbside {

// Components that show or drive the current player's lives and health and the current level's stars.

/// Fills an image by the player's health and tints it from the empty colour to the full one, blended in HSV.
class ShowHealthImage : public RunOnMessage<HealthChangedMessage> {
public:
    static void Describe(Type<ShowHealthImage>& type);
    Color HealthTintFull = Colors::White, HealthTintEmpty = Colors::White;
    bool RunMethod(HealthChangedMessage& message) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Image> image;
    ColorHSV fullColor, emptyColor;
};

/// A number of the current player or the selected level, animated on each change its message announces.
template <class M, class Source, auto Field, auto Read>
class ShowAnimatedValue : public ShowValueAnimatedMessaging<int, M> {
protected:
    void OnStart() override {
        source = Current();
        ShowValueAnimatedMessaging<int, M>::OnStart();
    }
    int GetValueFromMessage(const M* message) override {
        if (message) return message->*Field;
        return source ? (static_cast<const Source*>(source.Get())->*Read)() : 0;
    }

private:
    static Source* Current() {
        if (!GameManager::IsActive() || !GameManager::Instance->IsInitialised()) return nullptr;
        if constexpr (std::is_same_v<Source, Player>) {
            return GameManager::Instance->GetPlayer();
        } else {
            return GameManager::Instance->Levels().Selected();
        }
    }
    Ref<Source> source;
};

class ShowCoins : public ShowAnimatedValue<PlayerCoinsChangedMessage, Player, &PlayerCoinsChangedMessage::NewCoins,
                                           &Player::Coins> {};
class ShowScore : public ShowAnimatedValue<PlayerScoreChangedMessage, Player, &PlayerScoreChangedMessage::NewScore,
                                           &Player::Score> {};
class ShowHighScore : public ShowAnimatedValue<PlayerHighScoreChangedMessage, Player,
                                               &PlayerHighScoreChangedMessage::NewHighScore, &Player::HighScore> {};
class ShowLives
    : public ShowAnimatedValue<LivesChangedMessage, Player, &LivesChangedMessage::NewLives, &Player::Lives> {};
class ShowLevelCoins
    : public ShowAnimatedValue<LevelCoinsChangedMessage, Level, &LevelCoinsChangedMessage::NewCoins, &Level::Coins> {};
class ShowLevelScore
    : public ShowAnimatedValue<LevelScoreChangedMessage, Level, &LevelScoreChangedMessage::NewScore, &Level::Score> {};
class ShowLevelHighScore : public ShowAnimatedValue<LevelHighScoreChangedMessage, Level,
                                                    &LevelHighScoreChangedMessage::NewHighScore, &Level::HighScore> {};

/// Takes a life when health runs out, and fills health again while lives are left.
class DecreaseLivesWhenHealthIsZero : public RunOnMessage<HealthChangedMessage> {
public:
    bool RunMethod(HealthChangedMessage& message) override;
};

/// Shows its target whenever a life changes, and hides it again after DisableDelay seconds when that is above 0.
class OnLifeLostEnableGameobject : public RunOnMessage<LivesChangedMessage> {
public:
    static void Describe(Type<OnLifeLostEnableGameobject>& type);
    Ref<Object> Target;
    float DisableDelay = 0;
    bool RunMethod(LivesChangedMessage& message) override;

private:
    Task HideLater();
};

/// Shown while the player has at least Lives lives.
class EnableBasedUponNumberOfLives : public EnableDisableGameObjectMessaging<LivesChangedMessage> {
public:
    static void Describe(Type<EnableBasedUponNumberOfLives>& type);
    int Lives = 0;
    bool IsConditionMet(LivesChangedMessage& message) override { return message.NewLives >= Lives; }

protected:
    void OnStart() override;
};

/// One icon per life, icon i shown while at least i lives are left.
class CreateLivesIcons : public Component {
public:
    static void Describe(Type<CreateLivesIcons>& type);
    Ref<Object> Prefab;
    bool UseGlobalLifeCount = true;
    int Lives = 0;

protected:
    void OnCreate() override;
};

/// At its first frame, the player's lives become the default or the number given.
class SetLives : public Component {
public:
    static void Describe(Type<SetLives>& type);
    bool UseGlobalLifeCount = true;
    int Lives = 0;

protected:
    void OnStart() override;
};

/// At its first frame, the player's health becomes Health.
class SetHealth : public Component {
public:
    static void Describe(Type<SetHealth>& type);
    int Health = 0;

protected:
    void OnStart() override;
};

/// Shown while star Star of the message's level is won.
class EnableBasedUponNumberOfStarsWon : public EnableDisableGameObjectMessaging<StarsWonMessage> {
public:
    static void Describe(Type<EnableBasedUponNumberOfStarsWon>& type);
    int Star = 0;
    bool IsConditionMet(StarsWonMessage& message) override { return message.Level && message.Level->IsStarWon(Star); }

protected:
    void OnStart() override;
};

/// One icon per star of the current level.
class CreateStarIcons : public Component {
public:
    static void Describe(Type<CreateStarIcons>& type);
    Ref<Object> Prefab;
    bool UseLevelStarCount = true;
    int Stars = 0;

protected:
    void OnStart() override;
};

/// Wins the current level's stars as its coins or score reach the targets (the level's own, or those set here);
/// stars are only ever added.
template <class Message>
class StarsWonHandler : public RunOnMessage<Message> {
public:
    static void Describe(Type<StarsWonHandler>& type) {
        type.template Extends<RunOnMessage<Message>>()
            .Field("TargetsFromLevelConfig", &StarsWonHandler::TargetsFromLevelConfig)
            .Field("Target1Star", &StarsWonHandler::Target1Star)
            .Field("Target2Stars", &StarsWonHandler::Target2Stars)
            .Field("Target3Stars", &StarsWonHandler::Target3Stars)
            .Field("Target4Stars", &StarsWonHandler::Target4Stars);
    }
    bool TargetsFromLevelConfig = false;
    int Target1Star = 10, Target2Stars = 20, Target3Stars = 30, Target4Stars = 40;

protected:
    bool Award(int value);
};

class StarsWonHandlerCoins : public StarsWonHandler<LevelCoinsChangedMessage> {
public:
    bool RunMethod(LevelCoinsChangedMessage& message) override { return Award(message.NewCoins); }
};
class StarsWonHandlerScore : public StarsWonHandler<LevelScoreChangedMessage> {
public:
    bool RunMethod(LevelScoreChangedMessage& message) override { return Award(message.NewScore); }
};

}  // namespace kerbside
