#include "game/garage/GarageButtons.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/CarCustomisationUI.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void GarageButton::Describe(Type<GarageButton>& type) { type.Extends<OnButtonClick>(); }

void GarageButton::OpenGarage() { Scenes::Load("Garage"); }

void GarageBackButtonFunction::Describe(Type<GarageBackButtonFunction>& type) {
    type.Extends<BackButtonFunction>()
        .Field("CarCategoryScrollPanel", &GarageBackButtonFunction::CarCategoryScrollPanel)
        .Field("FadePanel", &GarageBackButtonFunction::FadePanel)
        .Field("notEnoughpopup", &GarageBackButtonFunction::notEnoughpopup);
}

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
        if (garage->DownloadingCancelConfirmPanel && garage->DownloadingCancelConfirmPanel->IsActive()) {
            garage->CancelDownloadYes();
            return;
        }
    }
    if (notEnoughpopup && notEnoughpopup->IsShown()) {
        notEnoughpopup->DoneNo();
        return;
    }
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
    VeskGameConstants::garageSource = Source;
    FireMultipleAnalyticsEvent::FireAnEvent();
}

}  // namespace kerbside
