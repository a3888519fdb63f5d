#pragma once
#include <dlfcn.h>
#include <link.h>

namespace gb::engine::render::testing {

// The GL driver and the libraries under SDL keep some memory until the process ends, and
// unload before LeakSanitizer reports, which leaves their leaks without names. Pinning every
// library loaded once a context exists keeps their names, so the suppressions below (theirs,
// never ours) can match them.
inline void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace gb::engine::render::testing
