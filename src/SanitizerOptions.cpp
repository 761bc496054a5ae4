// SPDX-License-Identifier: GPL-3.0-or-later
// The sanitizers' options and leak suppressions, built into every program of
// a sanitized build (LORVANTA_SANITIZE or LORVANTA_FUZZ), so that a program
// behaves the same under ctest, run by hand and under libFuzzer.

// AddressSanitizer's runtime up to LLVM 16 watches __tls_get_addr to learn
// the thread-local blocks of the libraries loaded at run time (Qt's plugins
// and what they load). It takes any block that starts 16 bytes into a page for
// one with the header of glibc 2.19 to 2.24, and reads the "header" (here the
// allocator's own chunk header) as the block's address and size. Glibc 2.25
// and later have no such header, and since the blocks are ordinary heap
// chunks, one lands on that offset now and then: the leak checker then scans
// a made-up range at exit and dies with "Tracer caught signal 11" after every
// test has passed. Without the watch nothing is lost: glibc keeps these blocks
// in the heap, reachable from the thread's own block, so the leak checker
// still follows every pointer they hold.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// Leaks of system libraries, which only they could mend. Nothing of
// Lorvanta's own may be listed here.
extern "C" const char* __lsan_default_suppressions()
{
    // On a desktop, Qt reads the desktop's D-Bus from a thread of its own, which
    // is still running when the program ends; the leak checker then finds no
    // pointer to a message buffer that libdbus has grown for it.
    //
    // SDL's PulseAudio support asks for a sink's details from its own
    // device-watching thread and never releases the operation that libpulse
    // hands back for it (88 bytes, once a run). The leak checker's quick
    // stacks often end inside libpulse, so the library is what is named.
    //
    // espeak-ng 1.51 keeps blocks of its own (the copies of a voice it queues
    // for its wave generator) that espeak_Terminate does not free; they are
    // the speech library's, named by the library.
    return "leak:libdbus-1.so\n"
           "leak:libpulse.so\n"
           "leak:libespeak-ng.so\n";
}
