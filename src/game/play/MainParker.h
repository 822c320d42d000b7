#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// One parking bay, checkpoint or end spot of a lesson, in the hub's ordered list. A bay holds the car when all four
/// of its corner triggers do; a checkpoint only has to be touched, an end spot touched at a stop. A satisfied spot
/// reports to `GamePlayManager::Parked`.
class MainParker : public Component {
public:
    static void Describe(Type<MainParker>& type);

    int myParkingNumber = 0;
};

}  // namespace kerbside
