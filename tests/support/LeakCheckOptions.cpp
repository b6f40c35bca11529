// How the leak checker runs in the tests. The GL driver is loaded with dlopen and keeps thread-local blocks
// whose bounds the checker of this toolchain sometimes misreads: at random addresses it scans far outside them and
// crashes after every test has passed. So thread-local storage is not scanned, and what is reachable only from there
// (the driver's, the C library's and SDL's own bookkeeping) is not counted as a leak.

extern "C" const char* __lsan_default_options()
{
    return "use_tls=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libSDL2-2.0.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libcrypto.so\n"
           "leak:add_to_global_resize\n"
           "leak:_dlerror_run\n"
           "leak:_dl_exception_create\n"
           "leak:_dl_map_object_deps\n"
           "leak:swrast_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libLLVM-15.so\n";
}
