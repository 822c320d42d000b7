#pragma once

namespace kerbside {

/// The gift and the shop cover the menu's bottom bar while they are up: the bar's canvas group goes transparent and
/// lets touches through to nothing, and comes back when they close. Nothing happens outside the menu.
namespace MenuBarCover {

void Hide();
void Show();

}  // namespace MenuBarCover
}  // namespace kerbside
