// Linked into every program of a sanitized build.

extern "C" {

// The engine deletes some of its own objects through a base without a virtual destructor, and that check
// cannot be limited to a library. In our code the compiler's warnings look for it.
//
// Of an allocation's stack only the allocator and its caller are kept, so that a suppression cannot hide our
// code when a library has called it. ASAN_OPTIONS=malloc_context_size=30 shows where a block came from.
//
// The leak check sometimes misjudges the size of a library's thread-local storage, and crashes in it.
const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:malloc_context_size=2:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"          // loses a few blocks for each page and profile
           "leak:QPdfPageRenderer::setRenderMode\n" // never deletes the thread of a QPdfView
           "leak:QScroller::grabGesture\n"          // nor its gesture recogniser
           "leak:libfontconfig.so\n";               // keeps its configuration behind offsets, not pointers
}

// What only the globals of an unloaded library point to would count as leaked.
int dlclose(void*)
{
    return 0;
}
}
