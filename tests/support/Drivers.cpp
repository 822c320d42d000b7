#include "support/Drivers.h"

#include <dlfcn.h>

namespace kerbside {

bool KeepGraphicsDriversLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    // Loading them is slow, so only the sanitized build does it. A library that is not there is skipped.
    for (const char* library :
         {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2", "libglapi.so.0",
          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
    return true;
#else
    return false;
#endif
}

}  // namespace kerbside
