// Sanitizer settings for the terminal tests, used only when they are built
// with AddressSanitizer (the hooks are not called otherwise). Compiled into
// the test program itself, not a fixture library: nothing refers to these
// hooks, so the linker would leave them out of an archive.
//
// handle_segv=0 (and bus, fpe, ill): the tests check that a crash signal,
// after the terminal has been restored, goes on to its default action and
// ends the process by that signal; with the sanitizer's own handlers in
// place it would end in a sanitizer report instead. Memory errors are still
// caught where they happen.
//
// new_prescr: when the curses library is asked for a terminal type it does
// not know, it keeps a small block it never frees; nothing of ours is lost.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0";
}
extern "C" const char* __lsan_default_suppressions() { return "leak:new_prescr\n"; }
