/*
 * Passes a request to the installed Show function, or logs its title and drops the callback.
 */
#include "game/gamestructure/buttons/ItemDialogs.h"

#include "engine/core/Log.h"

namespace kerbside {

void ItemDialogs::Open(const ItemDialogRequest& request, Done done) {
    if (!Show) {
        Log::Warning("No dialog manager to show \"{}\"", request.title);
        return;
    }
    Show(request, std::move(done));
}

}  // namespace kerbside
