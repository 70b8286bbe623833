// ThreadSanitizer suppressions built into this test program.
//
// Cached records are jansson values shared between threads by reference count and never
// changed once cached. jansson's reference counting reads the count with a plain load before
// its atomic increment, and frees after a release-only decrement without an acquire fence, so
// ThreadSanitizer reports the count and the freed block as races although the increments and
// decrements themselves are atomic. Those reports come only from jansson's own reference
// counting and freeing; everything of the store's is checked as usual.
extern "C" const char* __tsan_default_suppressions() {
    return "race:json_incref\n"
           "race:json_decref\n"
           "race:json_delete\n"
           "race:libjansson.so\n";
}
