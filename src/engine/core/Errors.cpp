#include "engine/core/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Strings.h"

namespace kerbside {

void ThrowNullReference() { throw NullReference("used a reference to something missing or destroyed"); }

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Replace(Replace(name ? name.get() : type.name(), "kerbside::", ""), "(anonymous namespace)::", "");
}

}  // namespace kerbside
