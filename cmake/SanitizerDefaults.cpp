// Linked into the executables of a FLAKSTORM_SANITIZE build only: the sanitizers' run-time defaults,
// so every run (ctest, the test discovery, a manual run) checks the same way without environment.

extern "C" {

// Leak checking stays on; a finding stops the run with a non-zero exit.
const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=0:strict_string_checks=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

// Only system libraries that keep allocations for the life of the process are excused: the graphics
// driver (Mesa's llvmpipe, its GL and EGL front ends, LLVM) and D-Bus, which SDL's windowed video and
// input start and whose connection caches stay until exit. Everything of the game's own must be freed.
const char* __lsan_default_suppressions() {
    return "leak:libLLVM\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libdrm.so\n"
           "leak:libvulkan\n"
           "leak:libdbus-1.so\n";
}
}

// Libraries stay loaded until exit, so that leaks inside a driver SDL loaded and unloaded again are
// reported with the driver's name (and so match the suppressions above) instead of "unknown module".
extern "C" int dlclose(void*) {
    return 0;
}
