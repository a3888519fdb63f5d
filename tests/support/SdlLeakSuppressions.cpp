// Linked into the test programs that start SDL: memory the system's libraries keep for the
// life of the process (D-Bus, which SDL opens for its video and audio) is theirs, not ours.
// Read by LeakSanitizer in sanitizer builds, ignored otherwise.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
