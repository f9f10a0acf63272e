// Mesa's EGL driver and its rasteriser leak a little when they are unloaded at exit, and the leak checker, which runs
// after that, cannot even name their module. Kept loaded, what they hold stays reachable, so that a leak report means
// one of ours.

#include <dlfcn.h>
#include <link.h>

#include <filesystem>

namespace {

bool keepDriversLoaded() {
    constexpr int flags = RTLD_NOW | RTLD_NODELETE;
    void* egl = dlopen("libEGL_mesa.so.0", flags);
    link_map* where = nullptr;
    if (egl == nullptr || dlinfo(egl, RTLD_DI_LINKMAP, &where) != 0) return false;
    const auto rasteriser = std::filesystem::path(where->l_name).parent_path() / "dri" / "swrast_dri.so";
    return dlopen(rasteriser.c_str(), flags) != nullptr;
}

[[maybe_unused]] const bool driversKeptLoaded = keepDriversLoaded();

}  // namespace
