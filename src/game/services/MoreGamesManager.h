#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace kerbside {

class RawImage;

/// The menu's more-games screen: six tiles showing the cached promotion pictures, each opening its title's page.
/// A tile with no address at all, neither cached nor set in the installation's "moreGamesLinks", is hidden; with
/// none left, a notice says so.
class MoreGamesManager : public Component {
public:
    static void Describe(Type<MoreGamesManager>& type);

    void promoClick1() { PromoClick(1); }
    void promoClick2() { PromoClick(2); }
    void promoClick3() { PromoClick(3); }
    void promoClick4() { PromoClick(4); }
    void promoClick5() { PromoClick(5); }
    void promoClick6() { PromoClick(6); }

    Ref<RawImage> alsoPlayImg01, alsoPlayImg02, alsoPlayImg03, alsoPlayImg04, alsoPlayImg05, alsoPlayImg06;
    /// Shown when no tile has an address, in place of an empty screen.
    Ref<Object> noGamesNotice;

private:
    void OnStart() override;
    RawImage* Tile(int slot) const;
    void ShowCachedPictures();
    void HideTilesWithoutAddress();
    void PromoClick(int slot);
};

}  // namespace kerbside
