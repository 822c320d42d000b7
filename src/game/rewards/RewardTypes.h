#pragma once

namespace kerbside {

class TypeRegistry;

/// The free gift, the shop and the currency popup.
void RegisterRewardTypes(TypeRegistry& types);

}  // namespace kerbside
