/*
 * Sorts the device by screen shape, size and quality tier as the game starts, and sets drawing
 * resolution and drag distance to suit. The components do not call one another: they meet in
 * VeskGameConstants, which holds the stored screen size, the low-resolution choice, the quality
 * level and the isPhoneX flag. ScreenResManager reads the stored size and never writes it, so that
 * size has to be in place before its OnCreate and OnStart run. The results go out to the renderer,
 * the pointer router, a text label or the object's own active state.
 */
#include "game/shell/DeviceSetup.h"

#include <array>
#include <cmath>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/PointerRouter.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr float AspectTolerance = 0.02f;
constexpr double PhoneDiagonal = 6.5;  // inches
// The engine's quality levels as the game numbers them.
constexpr int LowLevel = 6, MidLevel = 7, HighLevel = 8;

struct Shape {
    ScreenAspect aspect;
    float width, height;
};
constexpr std::array<Shape, 12> Shapes{{
    {ScreenAspect::ASPECT_3_2, 3, 2},
    {ScreenAspect::ASPECT_4_3, 4, 3},
    {ScreenAspect::ASPECT_5_3, 5, 3},
    {ScreenAspect::ASPECT_16_9, 16, 9},
    {ScreenAspect::ASPECT_16_10, 16, 10},
    {ScreenAspect::ASPECT_80_47, 80, 47},
    {ScreenAspect::ASPECT_128_69, 128, 69},
    {ScreenAspect::ASPECT_128_75, 128, 75},
    {ScreenAspect::ASPECT_427_240, 427, 240},
    {ScreenAspect::ASPECT_2048_1536, 2048, 1536},
    {ScreenAspect::ASPECT_2160_1080, 2160, 1080},
    {ScreenAspect::ASPECT_2436_1125, 2436, 1125},
}};

// Without a main camera the shape of the whole screen stands in, so callers get an aspect early in
// a scene too.
float MainAspect() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Aspect() : Screen::Aspect();
}

int LevelOfTier(QualityTier tier) {
    return tier == QualityTier::Low ? LowLevel : tier == QualityTier::Mid ? MidLevel : HighLevel;
}

}  // namespace

// The sum comes down to |width / height - aspect|, so the tolerance is on the ratio, not on
// pixels. For an aspect of 1.78, 16 : 9 (1.778) is 0.002 away and matches, while 128 : 75 (1.707)
// is 0.073 away and does not.
bool DeviceSize::Matches(float aspect, float width, float height) {
    return std::abs((width - aspect * height) / height) <= AspectTolerance;
}

bool DeviceSize::isAspectRatio(float width, float height) { return Matches(MainAspect(), width, height); }

ScreenAspect DeviceSize::Detect(float aspect, ScreenAspect current) {
    // There is no early exit, so the order of the table decides between close shapes. A 16 : 9
    // screen first matches ASPECT_16_9 and then ASPECT_427_240 (1.779), and the latter is
    // returned; 4 : 3 likewise ends as ASPECT_2048_1536.
    for (const Shape& shape : Shapes) {
        if (Matches(aspect, shape.width, shape.height)) current = shape.aspect;
    }
    return current;
}

// Besides answering, this stores the sizes in the static fields. 1920 x 1080 pixels at 400 dots
// per inch give 4.8 x 2.7 inches and a diagonal of about 5.5, a phone. An unknown density (zero or
// less) answers false and leaves the stored sizes as they were.
bool DeviceSize::IsPhoneSized(Vec2 pixels, float dotsPerInch) {
    if (dotsPerInch <= 0) return false;
    screenWidth = pixels.x / dotsPerInch;
    screenHeight = pixels.y / dotsPerInch;
    devSize = std::sqrt(double(screenWidth) * screenWidth + double(screenHeight) * screenHeight);
    return devSize <= PhoneDiagonal;
}

bool DeviceSize::isPhone() { return IsPhoneSized(Device::ScreenSize(), Device::DotsPerInch()); }

void DeviceSize::OnCreate() {
    Owner().MakePersistent();
    const float aspect = MainAspect();
    m_curAspectRatio = Detect(aspect, m_curAspectRatio);
    // The extra pairs cover tall screens held upright, which the table, all landscape, cannot
    // match. The flag is only ever raised here, never cleared.
    if (Matches(aspect, 1080, 2160) || m_curAspectRatio == ScreenAspect::ASPECT_2436_1125 ||
        Matches(aspect, 1125, 2436) || Matches(aspect, 1242, 2688) || Matches(aspect, 2688, 1242)) {
        VeskGameConstants::isPhoneX = true;
    }
}

void ScreenResManager::Describe(Type<ScreenResManager>& type) {
    type.Field("lowResPercent", &ScreenResManager::lowResPercent)
        .Field("defaultResPercent", &ScreenResManager::defaultResPercent)
        .Field("maxpixelWidth", &ScreenResManager::maxpixelWidth)
        .Method("ChangeResolution", &ScreenResManager::ChangeResolution)
        .Method("RevertResolution", &ScreenResManager::RevertResolution);
}

void ScreenResManager::OnCreate() {
    const Vec2 screen = VeskGameConstants::ScreenRes;
    aspect = screen.y > 0 ? screen.x / screen.y : 0;
}

std::optional<Vec2> ScreenResManager::ResolutionFor(Vec2 screen, float percent, int maxWidth) {
    if (screen.x <= 0 || screen.y <= 0) return std::nullopt;
    const int width = std::min(maxWidth, static_cast<int>(screen.x * percent));
    const int height = static_cast<int>(width / (screen.x / screen.y));
    if (width <= 0 || height <= 0) return std::nullopt;
    return Vec2(width, height);
}

void ScreenResManager::ChangeResolution() {
    useLowRes = VeskGameConstants::UseLowRes();
    Apply(useLowRes ? lowResPercent : defaultResPercent);
}

// Full width still passes through the maxpixelWidth cap in ResolutionFor.
void ScreenResManager::RevertResolution() { Apply(1); }

void ScreenResManager::Apply(float percent) {
    const std::optional<Vec2> size = ResolutionFor(VeskGameConstants::ScreenRes, percent, maxpixelWidth);
    Renderer* renderer = Engine::Current().Find<Renderer>();
    if (!size || !renderer) return;
    // The renderer takes one scale for both directions, so the width alone sets it: 960 on a
    // screen 2000 wide is 0.48.
    renderer->SetRenderScale(size->x / static_cast<float>(Screen::Width()));
}

void QualityModder::Describe(Type<QualityModder>& type) {
    type.Field("EnableForQuality", &QualityModder::EnableForQuality);
}

// The check runs at each enabling, so an object switched on again on the wrong tier goes off
// again.
void QualityModder::OnEnable() {
    if (VeskGameConstants::QLevel() != EnableForQuality) Owner().SetActive(false);
}

void QualitySettingCustomiser::Describe(Type<QualitySettingCustomiser>& type) {
    type.Field("displaylevel", &QualitySettingCustomiser::displaylevel)
        .Method("SetLow", &QualitySettingCustomiser::SetLow)
        .Method("SetMid", &QualitySettingCustomiser::SetMid)
        .Method("SetHigh", &QualitySettingCustomiser::SetHigh)
        .Method("SetQualityLevel", &QualitySettingCustomiser::SetQualityLevel);
}

void QualitySettingCustomiser::OnStart() {
    const Renderer* renderer = Engine::Current().Find<Renderer>();
    Show(LevelOfTier(renderer ? renderer->Tier() : QualityTier::Low));
}

// A call with false is ignored, so when one switch goes off as another goes on, the label shows
// the new level whichever call comes first. The renderer's quality is not touched.
void QualitySettingCustomiser::SetLow(bool on) {
    if (on) Show(LowLevel);
}
void QualitySettingCustomiser::SetMid(bool on) {
    if (on) Show(MidLevel);
}
void QualitySettingCustomiser::SetHigh(bool on) {
    if (on) Show(HighLevel);
}
void QualitySettingCustomiser::SetQualityLevel(int value) { Show(value); }

void QualitySettingCustomiser::Show(int level) {
    if (displaylevel) displaylevel->SetText("Level " + std::to_string(level));
}

void dpi::Describe(Type<dpi>& type) {
    type.Field("panel", &dpi::panel).Method("SetDragThreshold", &dpi::SetDragThreshold);
}

// The canvas found by name is kept for later calls; with none the threshold stays as it was. A
// scale of length 1.73 gives 8.66, cut to 8 pixels.
void dpi::SetDragThreshold() {
    if (!panel) panel = Object::Find("Canvas");
    if (!panel) return;
    PointerRouter::SetDragThreshold(std::trunc(Length(panel->LocalScale()) * 5));
}

}  // namespace kerbside
