#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Text;

/// Screen shapes that the layouts tell apart, as width : height.
enum class ScreenAspect {
    ASPECT_3_2,
    ASPECT_4_3,
    ASPECT_5_3,
    ASPECT_16_9,
    ASPECT_16_10,
    ASPECT_80_47,
    ASPECT_128_69,
    ASPECT_128_75,
    ASPECT_427_240,
    ASPECT_2048_1536,
    ASPECT_2160_1080,
    ASPECT_2436_1125
};

/// Classifies the screen: its shape, phone or tablet, and very wide screens. All its state is static; its object
/// survives scene changes.
class DeviceSize : public Component {
public:
    static inline ScreenAspect m_curAspectRatio = ScreenAspect::ASPECT_3_2;
    static inline float screenWidth = 0;   ///< inches
    static inline float screenHeight = 0;  ///< inches
    static inline double devSize = 0;      ///< the diagonal, inches

    /// Whether the main camera's shape is within 0.02 of width : height.
    static bool isAspectRatio(float width, float height);
    /// The same test for a given aspect (width / height).
    static bool Matches(float aspect, float width, float height);
    /// The last of the known shapes that the aspect matches; `current` when none does.
    static ScreenAspect Detect(float aspect, ScreenAspect current);
    /// A phone's diagonal is 6.5 inches at most. Worked out afresh on every call.
    static bool isPhone();
    static bool IsPhoneSized(Vec2 pixels, float dotsPerInch);

private:
    void OnCreate() override;
};

/// Sets how far a finger must move before a drag begins from the scale of the screen's canvas: five pixels a unit of
/// its scale's length.
class dpi : public Component {
public:
    static void Describe(Type<dpi>& type);

    void SetDragThreshold();

    Ref<Object> panel;  // the canvas; the scene object "Canvas" when unset

private:
    void OnStart() override { SetDragThreshold(); }
};

/// Lowers the world's drawing resolution on weaker devices, from the screen size stored at start-up.
class ScreenResManager : public Component {
public:
    static void Describe(Type<ScreenResManager>& type);

    void ChangeResolution();
    void RevertResolution();
    /// Pixels drawn for a screen of `screen` at `percent` of its width, at most `maxpixelWidth` wide; none for an
    /// empty screen.
    static std::optional<Vec2> ResolutionFor(Vec2 screen, float percent, int maxWidth);

    bool useLowRes = false;
    float lowResPercent = 0.6f;
    float defaultResPercent = 0.75f;
    int maxpixelWidth = 960;  ///< pixels
    float aspect = 0;         ///< width / height of the stored screen

private:
    void OnCreate() override;
    void OnStart() override { ChangeResolution(); }
    void Apply(float percent);
};

/// Keeps its object only on devices of one memory tier.
class QualityModder : public Component {
public:
    static void Describe(Type<QualityModder>& type);
    int EnableForQuality = 2;  ///< 0 low, 1 mid, 2 high

private:
    void OnEnable() override;
};

/// Shows which quality level is in force, for testers.
class QualitySettingCustomiser : public Component {
public:
    static void Describe(Type<QualitySettingCustomiser>& type);
    void SetLow(bool on);
    void SetMid(bool on);
    void SetHigh(bool on);
    void SetQualityLevel(int value);

    Ref<Text> displaylevel;

private:
    void OnStart() override;
    void Show(int level);
};

}  // namespace kerbside
