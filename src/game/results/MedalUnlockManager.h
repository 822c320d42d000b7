#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Animation;
class Image;
class Sprite;
class Text;

/// Awards the next of ten medals on the win screen once the player's stars reach it, at most one per screen; the
/// panel's button pays its coins and blueprints.
class MedalUnlockManager : public Component {
public:
    static void Describe(Type<MedalUnlockManager>& type);

    void CollectButton();

    Ref<Object> MedalPanel;
    Ref<Image> medalImage;
    Ref<Text> coinText, bluePrintsText;
    std::vector<Asset<Sprite>> medalSprites;
    Ref<Animation> interimPanelAnim;
    /// The game-services achievement reported at every check.
    std::string medalAchievementId = "medal_collector";

private:
    void OnStart() override;
};

/// One medal's entry on a profile list; only its display fields.
class MedalScript : public Component {
public:
    static void Describe(Type<MedalScript>& type);

    Ref<Object> patchCoins, ownedObject;
    Ref<Image> medalSprite;
    Ref<Text> coinsText, bluePrintsText;
};

}  // namespace kerbside
