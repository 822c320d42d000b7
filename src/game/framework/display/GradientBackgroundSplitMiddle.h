#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace kerbside {

template <class T>
class Type;
struct GradientBand;

/// A backdrop for the camera on its object: top to middle colour, then middle to bottom, filling the view behind
/// the scene. A second camera, "Gradient Cam", draws the two "Gradient Plane" objects on `GradientLayer` just before
/// this one, which then keeps that picture instead of clearing it. Set up once, when created.
class GradientBackgroundSplitMiddle : public Component {
public:
    static void Describe(Type<GradientBackgroundSplitMiddle>& type);

    Color TopColor = Colors::Blue, MiddleColor = Colors::White, BottomColor = Colors::Blue;
    int GradientLayer = 7;  ///< clamped to a layer's number
    /// Fractions of the view's height, 0 at its bottom.
    float NormalisedTop = 1, NormalisedMiddle = 0.5f, NormalisedBottom = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void AddPlane(const GradientBand& band);

    std::vector<Ref<Object>> made;
};

}  // namespace kerbside
