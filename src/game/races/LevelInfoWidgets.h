#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/gamestructure/components/ItemDisplays.h"

namespace kerbside {

class Text;

// Small widgets that level, intro, result and race screens put on their texts and decorations: each reads one value
// of the game state and writes one text or shows a few objects.

/// The selected level's place in the game mode's range of levels: the mode's first level shows 1.
class ShowSelectedLevelNumberForSelectedWorld : public Component {
public:
    static void Describe(Type<ShowSelectedLevelNumberForSelectedWorld>&) {}

private:
    void OnCreate() override;
    void OnStart() override { Show(); }
    void OnEnable() override { Show(); }
    void Show();

    Ref<Text> _textComponent;
};

/// "Coin " and the selected level's coin target, at start.
class ShowLevelRewardValue : public Component {
public:
    static void Describe(Type<ShowLevelRewardValue>&) {}

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Text> _textComponent;
};

/// Shows exactly what ShowLevelInfo shows.
class ShowLevelInfoMod : public ShowLevelInfo {
public:
    static void Describe(Type<ShowLevelInfoMod>& type);

    void RunMethod(bool isStart) override { ShowLevelInfo::RunMethod(isStart); }

    std::string textToTrim;
};

/// Shows one, two or three star objects for the stars won in the level just played.
class EnableOnStarWon : public Component {
public:
    static void Describe(Type<EnableOnStarWon>& type);

    Ref<Object> star1, star2, star3;

private:
    void OnEnable() override;
};

}  // namespace kerbside
