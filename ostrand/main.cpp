// Ostrand's main: keeps freed memory for reuse and starts the program.
#include "ostrand/startup/app.h"

#include "common/platform/heap_settings.h"

int main(int argc, char** argv) {
    common::platform::keepFreedMemoryForReuse();
    return ostrand::runOstrand(argc, argv);
}
