#include "platform/system_leaks.hpp"

#ifdef VELZAR_LEAK_CHECKED

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace velzar {
namespace {

bool isVideoDriver(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name.starts_with("libEGL_mesa.so") || (name.ends_with("_dri.so") && path.find("/dri/") != path.npos);
}

int listVideoDriver(dl_phdr_info* module, std::size_t /*size*/, void* drivers) {
    if (module->dlpi_name != nullptr && isVideoDriver(module->dlpi_name)) {
        static_cast<std::vector<std::string>*>(drivers)->emplace_back(module->dlpi_name);
    }
    return 0;
}

}  // namespace

void keepVideoDriversLoaded() {
    // Listed first: the loader cannot be called back while it walks its modules.
    std::vector<std::string> drivers;
    dl_iterate_phdr(listVideoDriver, &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace velzar

// libdbus 1.14, asked for the session bus where the environment names none (SDL asks as its video starts), tries to
// start one through dbus-launch and, when that fails, loses the buffer that held dbus-launch's error output. Nothing
// points to that buffer, so keeping the library loaded would not help.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

#else

void velzar::keepVideoDriversLoaded() {}

#endif
