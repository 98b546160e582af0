/// The leak sanitizer asks for this, in the driver and in every test program. The font library keeps its tables until
/// the process ends, behind offsets that the sanitizer does not recognise as pointers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

/// The address sanitizer asks for this, in the same programs. Its record of the thread storage of libraries opened at
/// run time (the GL driver's) can hold a range that is no memory, and the leak check at exit then crashes. Whether it
/// does changes with code that the program never runs. Without the record, that storage is not searched for pointers.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
