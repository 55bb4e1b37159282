// Preloaded into the program, answers Qt's version query with another patch release of the Qt the program was built
// with (VELMORA_OTHER_QT_VERSION), as after an update of Qt.
extern "C" const char* qVersion() noexcept { return VELMORA_OTHER_QT_VERSION; }
