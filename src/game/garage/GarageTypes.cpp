/*
 * Hands the garage's component classes to the TypeRegistry the caller passes in, naming each class
 * as a template argument, which is why their headers are gathered here.
 */
#include "game/garage/GarageTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/garage/AutoAdjustCamera.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/BaseGarageUIManager.h"
#include "game/garage/CarCustomisation.h"
#include "game/garage/CarCustomisationUI.h"
#include "game/garage/CarDisplays.h"
#include "game/garage/CategoryStrip.h"
#include "game/garage/GarageButtons.h"
#include "game/garage/GarageCameras.h"
#include "game/garage/GarageOrbits.h"
#include "game/garage/GarageWelcome.h"
#include "game/garage/GarageWidgets.h"
#include "game/garage/MouseOrbitImproved.h"
#include "game/garage/OptionButtons.h"

namespace kerbside {

// The function keeps nothing itself; all it does is change the registry it is given. A new garage
// component needs its header included above and an entry in this list.
void RegisterGarageTypes(TypeRegistry& types) {
    types.Add<BaseGarage>();
    types.Add<BaseGarageUIManager>();
    types.Add<CarCustomisation>();
    types.Add<CarCustomisationUI>();
    // The option buttons go in through a single call with CustomOptionButton at the head of the
    // list, where the other calls take one type each; a further kind of option button belongs in
    // this group.
    types.Add<CustomOptionButton, ColorCustomOptionButton, DecalCustomOptionButton, RimCustomOptionButton,
              SpoilerCustomOptionButton, NeonCustomOptionButton>();
    types.Add<CustomOptionIcon>();
    types.Add<PricingPanel>();
    types.Add<UIMagnifyScroller>();
    types.Add<CategoryButton>();
    types.Add<GarageButton>();
    types.Add<GarageButtons>();
    types.Add<GarageBackButtonFunction>();
    types.Add<FireGarageOpenEvent>();
    types.Add<CarCameraSystem>();
    types.Add<AutoAdjustCamera>();
    types.Add<GarageCameraSwitcher>();
    types.Add<Orbit>();
    types.Add<DragMouseOrbit>();
    types.Add<MouseOrbitImproved>();
    types.Add<InstantiateVehicle>();
    types.Add<ShowVehiclePopUp>();
    types.Add<NewCarUnlocked>();
    types.Add<ShowGarageWelcomeScreen>();
    types.Add<BarPanel>();
    types.Add<CarCategoryScrolling>();
    types.Add<EnableCategoryToggle>();
    types.Add<GarageColors>();
    types.Add<PaletteMananger>();
}

}  // namespace kerbside
