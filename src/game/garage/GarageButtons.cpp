/*
 * Drives the menus' garage button and what the back key and analytics do around the garage. The
 * button's look is set once at start with a random picture, while its marker is checked again each
 * time the component is enabled. The back key walks through whatever may be open, one layer for
 * each press, and loads another scene only when nothing took the press. It reaches the garage and
 * the customisation screen through their shared instances, either of which may be absent.
 */
#include "game/garage/GarageButtons.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/CarCustomisationUI.h"
#include "game/garage/GarageWidgets.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void GarageButton::Describe(Type<GarageButton>& type) { type.Extends<OnButtonClick>(); }

void GarageButton::OpenGarage() { Scenes::Load("Garage"); }

void GarageButtons::Describe(Type<GarageButtons>& type) {
    type.Field("carImage", &GarageButtons::carImage)
        .Field("pictureFolder", &GarageButtons::pictureFolder)
        .Method("HideBlips", &GarageButtons::HideBlips);
}

Asset<Sprite> GarageButtons::GetSpriteFromResources(const std::string& name) {
    Asset<Texture> texture = Resources::Load<Texture>(name);
    // A missing texture gives no sprite, and OnStart then leaves the image as it was.
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = 100;
    return sprite;
}

void GarageButtons::OnStart() {
    constexpr int Pictures = 5;
    // With the default folder, a draw of 3 loads "garage/pictures/3".
    const int picture = garage::LooksSource().Range(1, Pictures + 1);
    if (carImage)
        if (Asset<Sprite> sprite = GetSpriteFromResources(pictureFolder + std::to_string(picture)))
            carImage->SetSprite(std::move(sprite));
    ShowBlip();
}

void GarageButtons::OnEnable() { ShowBlip(); }

// Called from both OnStart and OnEnable, so it has to bear being run repeatedly: the first call
// that needs the marker creates it, and later ones only switch it on or off.
void GarageButtons::ShowBlip() {
    if (!GameConstants::ShowNewxCarBlip()) {
        HideBlips();
        return;
    }
    if (SpawnerBlip) {
        SpawnerBlip->SetActive(true);
        return;
    }
    constexpr float BlipScale = 0.4125f;  // of the marker picture's own size
    Object& blip = Object::Create("SpawnerBlip", &Owner());
    UiRect& rect = blip.Add<UiRect>();
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({64, 64});
    // The 64-unit square is drawn about 26.4 units across, 64 times 0.4125.
    blip.SetLocalScale({BlipScale, BlipScale, 0});
    NewCarSprite = Resources::Load<Texture>("garage/icons/NewCar");
    blip.Add<RawImage>().SetTexture(NewCarSprite);
    SpawnerBlip = &blip;
}

void GarageButtons::HideBlips() {
    if (SpawnerBlip) SpawnerBlip->SetActive(false);
}

void GarageBackButtonFunction::Describe(Type<GarageBackButtonFunction>& type) {
    type.Extends<BackButtonFunction>()
        .Field("CarCategoryScrollPanel", &GarageBackButtonFunction::CarCategoryScrollPanel)
        .Field("FadePanel", &GarageBackButtonFunction::FadePanel)
        .Field("notEnoughpopup", &GarageBackButtonFunction::notEnoughpopup);
}

// Every step that handles the press returns at once, so the order of the checks decides which
// layer closes first.
void GarageBackButtonFunction::GoBack() {
    if (CloseNoInternetPopup()) return;
    Log::Info("Garage back button ");
    if (CloseFirstPopup()) return;
    if (UnloadTopScene()) return;
    if (const Ref<BaseGarage> garage = BaseGarage::_inst) {
        if (garage->DownloadingPanel && garage->DownloadingPanel->IsActive()) {
            garage->CancelDownload();
            return;
        }
        // CancelDownload swaps the progress panel for this question, so a first press asks and a
        // second press, arriving here, counts as "yes".
        if (garage->DownloadingCancelConfirmPanel && garage->DownloadingCancelConfirmPanel->IsActive()) {
            garage->CancelDownloadYes();
            return;
        }
    }
    if (notEnoughpopup && notEnoughpopup->IsShown()) {
        notEnoughpopup->DoneNo();
        return;
    }
    // BackButtonPressed is called only while the screen shows its buttons. When it returns false
    // the press was not used, and control falls through to leaving the garage.
    if (const Ref<CarCustomisationUI> screen = CarCustomisationUI::instance;
        screen && screen->isShowingButtons() && screen->BackButtonPressed()) {
        if (CarCategoryScrollPanel) CarCategoryScrollPanel->SetActive(true);
        if (FadePanel) FadePanel->SetActive(true);
        return;
    }
    Scenes::Load(SceneName.empty() ? "Menu" : SceneName);
}

void FireGarageOpenEvent::Describe(Type<FireGarageOpenEvent>& type) {
    type.Extends<FireMultipleAnalyticsEvent>().Field("Source", &FireGarageOpenEvent::Source);
}

void FireGarageOpenEvent::FireAnEvent() {
    // Stored before the base class fires, so anything that reads garageSource during the event
    // finds the new source.
    VeskGameConstants::garageSource = Source;
    FireMultipleAnalyticsEvent::FireAnEvent();
}

}  // namespace kerbside
