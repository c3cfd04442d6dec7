// Built into every program on the engine, so that each runs the same under the address sanitizer.

#ifdef __SANITIZE_ADDRESS__
// A library that is opened while a program runs (ours, or one that SDL opens) keeps its thread-local values
// in blocks that the C library allocates with malloc. The sanitizer guesses such a block's bounds from the
// words before it, and for about one block in sixty-four it takes the allocator's own header for bounds: the
// leak check at exit then scans a made-up range and dies ("Tracer caught signal 11"). Unwatched, the blocks
// are plain heap memory, which the leak check still reaches through the thread's table of them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
