#pragma once

#include "engine/scene/Asset.h"
#include "game/framework/ui/OnButtonClick.h"
#include "game/services/AnalyticsEvents.h"
#include "game/shell/BackKey.h"

namespace kerbside {

class DialogInstance;
class Image;
struct Sprite;
struct Texture;

/// The menus' garage button: opens the "Garage" scene in place of the current ones.
class GarageButton : public OnButtonClick {
public:
    static void Describe(Type<GarageButton>& type);
    void OnClick() override { OpenGarage(); }
    static void OpenGarage();
};

/// The look of the menus' garage button: one of the car pictures at random, and a "new car" marker while a car waits
/// to be seen in the garage.
class GarageButtons : public Component {
public:
    static void Describe(Type<GarageButtons>& type);

    void HideBlips();
    /// A picture of the resource folder by its name; none when it is missing.
    static Asset<Sprite> GetSpriteFromResources(const std::string& name);

    Ref<Image> carImage;
    std::string pictureFolder = "garage/pictures/";  ///< where the pictures "1" to "5" live
    Ref<Object> SpawnerBlip;
    Asset<Texture> NewCarSprite;

private:
    void OnStart() override;
    void OnEnable() override;
    void ShowBlip();
};

/// The back key in the garage: it closes, in order, a no-internet popup, the garage's own popups, a scene loaded on
/// top, a download, and a customisation palette, before it leaves for the menu.
class GarageBackButtonFunction : public BackButtonFunction {
public:
    static void Describe(Type<GarageBackButtonFunction>& type);
    void GoBack() override;

    /// Shown again when the customisation screen steps back from a palette.
    Ref<Object> CarCategoryScrollPanel, FadePanel;
    /// The garage's not-enough-currency dialog, answered "no" by the back key.
    Ref<DialogInstance> notEnoughpopup;
};

/// A garage-opening button's analytics event, which also records where the garage was entered from.
class FireGarageOpenEvent : public FireMultipleAnalyticsEvent {
public:
    static void Describe(Type<FireGarageOpenEvent>& type);
    void FireAnEvent() override;

    std::string Source = "home_screen";
};

}  // namespace kerbside
