/*
 * Hands the shell's component classes to the type registry in one call, so that scene files can
 * use them. The list takes its classes from several headers; ShellWidgets.h alone supplies
 * NumberLerp, Snap, TitleBar and others.
 */
#include "game/shell/ShellTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/AudioManager.h"
#include "game/shell/BackKey.h"
#include "game/shell/DeviceSetup.h"
#include "game/shell/EarlierLoaders.h"
#include "game/shell/Intro.h"
#include "game/shell/ListScrollers.h"
#include "game/shell/LoadingCircle.h"
#include "game/shell/LoadingVisualiser.h"
#include "game/shell/MainController.h"
#include "game/shell/MenuStates.h"
#include "game/shell/ShellWidgets.h"
#include "game/shell/ShowVeskGDPRPopup.h"
#include "game/shell/TabCaption.h"

namespace kerbside {

// A new shell component needs an entry in this list as well as its class. Dummy and DisableOnTOuch
// declare no Describe of their own and are listed all the same.
void RegisterShellTypes(TypeRegistry& types) {
    types.Add<LoadingCircle, MainController, HandleUpdateScenario, Intro, ShowVeskGDPRPopup, MenuBottomToggle,
              OpenMenuState, OnButtonClickMoreGames, OnButtonClickLoadSceneAdditive, OnButtonClickPrivacyPolicy,
              VeskBackButtonHelper, BackButton, BackButtonFunction, MenuBackButtonFunction, SettingsBackButtonFunction,
              AlsoPlayBackButtonFunction, AudioManager, DeviceSize, ScreenResManager, QualityModder,
              QualitySettingCustomiser, ScrollRectSnapElement, NumberLerp, ImageFillAnimate, Snap, MoveWIthThisPanel,
              SetButtonSizeOnSelect, SetTextColor, TitleBar, DisableObject, DisableOnTOuch, Dummy, LoadingVisualiser,
              Loading, LoadingScene, LoadingTips, Introduction, Preloader, dpi, DisableCaliberInGame, TabCaption>();
}

}  // namespace kerbside
