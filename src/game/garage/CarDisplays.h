#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CarRecord.h"

namespace kerbside {

class Text;

/// An empty stand in a screen (end screens, race screens, popups) that shows a car by its catalogue name: from the
/// built-in templates, or from a downloaded bundle. It never removes a car it has shown; callers that show another
/// one destroy the one they were given.
class InstantiateVehicle : public Component {
public:
    static void Describe(Type<InstantiateVehicle>& type);

    /// The new car, or none when it could not be made at once (a bundle car still to arrive, or no such car).
    Ref<Object> InstantiateVehiclePrefab(const std::string& name);
    Ref<Object> InstantiateVehicleObject(const Object& carTemplate);
};

/// A buy-or-loan offer for one car on its own stand: buying unlocks it for its coin price, a loan lends it for
/// `_LoanCoinValue`; with too few coins the shop opens instead of a purchase, and a loan does nothing. Showing another
/// car replaces the one on the stand.
class ShowVehiclePopUp : public Component {
public:
    static void Describe(Type<ShowVehiclePopUp>& type);

    static inline Ref<ShowVehiclePopUp> instance;

    void Show(std::string carName);
    void Buy();
    void Loan();
    void Hide();
    void LoadShopMenu();

    Ref<Object> _popup;
    Ref<InstantiateVehicle> _vehicleDisplay;
    Ref<Text> BuyButtonText, LoanButtontext;
    Event<> onVehicleGot;

private:
    void OnCreate() override;
    void Spend(int amount);

    _DynamicCarProperties car;
    Ref<Object> shown;
};

/// An offer laid over the end of a lesson: one catalogue car on show with its price, bought at once for coins, or
/// dismissed. A display button walks through the catalogue's first cars, wrapping round at its end.
class NewCarUnlocked : public Component {
public:
    static void Describe(Type<NewCarUnlocked>& type);

    static inline Ref<NewCarUnlocked> instance;

    void OK();
    void DriveNow();
    void ForceDisplayCar();
    /// Home through the older end screen beneath, when there is one.
    void Home();
    /// Lays the loading screen over everything and then the named level scene, when both exist.
    void StartLevel(std::string levelNo);

    Ref<Object> popup1, popup2, CarPos_Ros;
    Ref<Text> NewCarCoinsText;
    int CarNoToinstantiate = 0;
    int forced_CarNumb = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void Display(int index);

    Ref<Object> interimCanvas;
    Ref<Object> CarToDisplay;
};

}  // namespace kerbside
