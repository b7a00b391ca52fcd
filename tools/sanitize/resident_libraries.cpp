// Linked into every program of the sanitizer build. A shared library that the drivers open and close again takes
// its globals with it, and what they pointed to would then be reported as leaked, with no name to its stack. Kept
// loaded to the end, such memory stays reachable and every real leak keeps a readable stack.
extern "C" int dlclose(void*) { return 0; }
