#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"
#include "game/gamestructure/buttons/GameItemButtons.h"

namespace kerbside {

/// Makes one item button per item of a manager under its own UI box, each at the anchored position of its point in
/// `positionPoints` (point k for the k-th item). The first 25 appear with the grid, the rest at the end of that frame.
/// The template's button is bound to each item in turn as it is copied.
template <class Button, class T>
class CreateGameItemButtons : public Component {
public:
    static void Describe(Type<CreateGameItemButtons>& type) {
        type.Field("Prefab", &CreateGameItemButtons::Prefab, Required)
            .Field("positionPoints", &CreateGameItemButtons::positionPoints)
            .Field("SelectionMode", &CreateGameItemButtons::SelectionMode)
            .Field("ClickUnlockedSceneToLoad", &CreateGameItemButtons::ClickUnlockedSceneToLoad)
            .Field("ClickToUnlock", &CreateGameItemButtons::ClickToUnlock);
    }

    Ref<Object> Prefab;
    std::vector<Ref<UiRect>> positionPoints;
    typename GameItemButton<T>::SelectionModeType SelectionMode = GameItemButton<T>::SelectionModeType::ClickThrough;
    std::string ClickUnlockedSceneToLoad;
    bool ClickToUnlock = false;

    virtual GameItemManager<T>* GetGameItemManager() { return ItemKind<T>::Manager(); }

protected:
    static constexpr int ButtonsAtOnce = 25;

    void OnCreate() override { Start(SpawnLevelButtons()); }

    Task SpawnLevelButtons() {
        GameItemManager<T>* manager = GetGameItemManager();
        Ref<Button> button = Prefab ? Prefab->template Get<Button>() : nullptr;
        if (!manager || !button) {
            Log::Error("{}: no manager, or the template has no {}", Owner().Path(), TypeName(typeid(Button)));
            co_return;
        }
        button->Context.ContextMode = GameItemContext::ContextModeType::FromLoop;
        button->SelectionMode = SelectionMode;
        button->ClickUnlockedSceneToLoad = ClickUnlockedSceneToLoad;
        button->ClickToUnlock = ClickToUnlock;
        int placed = 0;
        // Held across the wait, so a copy made after it still binds to its own item.
        typename GameItemManager<T>::Enumerator items(*manager);
        while (items.Next()) {
            Place(Prefab->Instantiate(&Owner()), placed);
            if (++placed == ButtonsAtOnce) co_await EndOfFrame();
        }
    }

private:
    void Place(Object& copy, int index) {
        copy.SetParent(&Owner(), false);
        Ref<UiRect> rect = copy.Get<UiRect>();
        if (!rect) return;
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        if (static_cast<size_t>(index) < positionPoints.size() && positionPoints[static_cast<size_t>(index)]) {
            rect->SetAnchoredPosition(positionPoints[static_cast<size_t>(index)]->AnchoredPosition());
        } else {
            Log::Error("{}: no position point for button {}", Owner().Path(), index + 1);
        }
    }
};

/// The level grid, with the operations that shift saved academy progress when lessons are inserted.
class CreateLevelButtons : public CreateGameItemButtons<LevelButton, Level> {
public:
    static void Describe(Type<CreateLevelButtons>& type);

    CreateLevelButtons();

    /// Level numbers inserted into the academy after players had progress.
    std::vector<int> newlyInsertedLvls{10, 13, 18, 20,  25,  26,  28,  31,  32,  35,  36,  38,  42,  45,  49,  51, 55,
                                       58, 59, 61, 63,  66,  67,  70,  72,  73,  78,  79,  80,  82,  83,  86,  89, 90,
                                       93, 96, 99, 102, 104, 108, 112, 113, 118, 123, 126, 127, 134, 135, 140, 144};

    void UnlockLevelOneByOneManually(int targetIndex);
    void InsertNewLevels();
    void ShowNewTagOnNewVisibleLvls();

private:
    bool swapModeOn = false;
    int tempLvlStarWon = 0;
    bool tempLvlisUnlocked = false;
};

class CreateWorldButtons : public CreateGameItemButtons<WorldButton, World> {
public:
    CreateWorldButtons() { ClickUnlockedSceneToLoad = "Menu"; }
};
class CreateCharacterButtons : public CreateGameItemButtons<CharacterButton, Character> {};
class CreateGenericGameItemButtons : public CreateGameItemButtons<GenericGameItemButton, GenericGameItem> {};

}  // namespace kerbside
