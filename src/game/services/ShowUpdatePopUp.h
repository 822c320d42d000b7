#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class DialogInstance;

/// Invites the player to update when the remote configuration names a newer version: on the dialog of a menu
/// screen, at most three times over the installation's life. Without a store page set it never shows.
class ShowUpdatePopUp : public Component {
public:
    static inline Ref<ShowUpdatePopUp> instance;

    void ShowPopUp();
    void DoneCallback(DialogInstance& dialog);
    /// This game's store page, marked as reached from the update dialog; empty when no package is set.
    static std::string StorePage();

    Ref<DialogInstance> popup;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

/// A panel with no behaviour of its own.
class SharePanel : public Component {};

}  // namespace kerbside
