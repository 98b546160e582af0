/// The leak sanitizer asks for this, in the driver and in every test program. The font library keeps its tables until
/// the process ends, behind offsets that the sanitizer does not recognise as pointers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
