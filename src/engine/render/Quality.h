#pragma once

#include <optional>
#include <string_view>

namespace kerbside {

enum class QualityTier { Low, Mid, High };

/// What a tier of drawing quality costs. The low tier is for software renderers and small devices and must still look
/// good; only the high tier smooths edges by multisampling.
struct QualitySettings {
    int shadowMapSide = 1024;     ///< texels; 0 casts no shadows
    float shadowReach = 30;       ///< metres covered to each side of the point the camera looks at
    int multisamples = 0;         ///< per pixel; 0 or 1 is off
    float renderScale = 1;        ///< of the screen's pixels drawn for the world; the UI is always sharp
    float cullDistanceScale = 1;  ///< of every camera's per-layer cull distances; the lower tiers see less far

    static QualitySettings For(QualityTier tier);
};

/// "low", "mid" or "high".
std::optional<QualityTier> ParseQualityTier(std::string_view name);

}  // namespace kerbside
