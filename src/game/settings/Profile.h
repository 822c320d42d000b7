#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Button;
class Image;
class InputField;
class Slider;
class Sprite;
class Text;
class UiRect;

/// The profile screen: the player's name (editable), the cars owned, the medals won with each one's reward, and the
/// stars towards the next medal. Medals are won on the win screen; this only reads them, except that once every
/// medal is won it caps the stored star total at the last medal's threshold.
class SetPlayername : public Component {
public:
    static void Describe(Type<SetPlayername>& type);

    void PlayernameChanged();
    void PlayernameChangedTo(const std::string& name);
    /// A name is valid when it is not empty and does not begin with a space.
    void CheckifValid(const std::string& name);

    Ref<InputField> _playerName;
    Ref<Text> DisplayName;
    Ref<Button> SaveButton;
    std::vector<Ref<Object>> Progress;
    std::vector<Asset<Sprite>> medals;
    /// How many medals the screen shows when it has no pictures of its own (the medal item then draws its own).
    int medalSlots = 10;
    Ref<Object> medalPrefab;
    Ref<Object> parent;
    Ref<Text> carCountText, medalCount, starsCount;
    /// The medal row's content, scrolled so that the next medals are in view.
    Ref<UiRect> scrollContent;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void ShowName();
    void ScrollToNextMedals();
    int MedalsShown() const;

    std::vector<Ref<Object>> medalObjects;
};

/// The profile button's badge: the next medal's picture and the stars towards it.
class ProfileButtonStatus : public Component {
public:
    static void Describe(Type<ProfileButtonStatus>& type);

    void UpdateStatus();

    Ref<Image> medalImage;
    std::vector<Asset<Sprite>> medalSprites;
    Ref<Text> medalCount;
    Ref<Slider> progress;

private:
    void OnStart() override { UpdateStatus(); }
};

/// A picture that shows one of a list at random, such as the player's portrait.
class SetRandomImages : public Component {
public:
    static void Describe(Type<SetRandomImages>& type);

    void SetImage();

    std::vector<Asset<Sprite>> _imageList;

private:
    void OnCreate() override;
    void OnStart() override { SetImage(); }

    Ref<Image> _imageToChange;
};

/// The stars of the next medal: the threshold at `index`, or the last one past the table's end.
int MedalThreshold(int index);

}  // namespace kerbside
