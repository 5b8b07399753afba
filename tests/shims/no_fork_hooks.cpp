// Loaded before libc, as LD_PRELOAD loads it: no handler to run around a fork can be set in the process, as
// when it has no memory left for one.

#include <cerrno>

extern "C" int __register_atfork(void (*)(), void (*)(), void (*)(), void*) { return ENOMEM; }
