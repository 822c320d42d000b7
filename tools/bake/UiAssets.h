#pragma once

namespace kerbside {

class Bakery;

/// The UI's fonts, copied from the system's font packages into fonts/, and the theme: every file of content/ui/theme
/// merged into one `theme.json`, where templates look up `=color.accent` and the like.
void PlanUiAssets(Bakery& bakery);

}  // namespace kerbside
