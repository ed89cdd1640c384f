// Tallymark's main: keeps freed memory for reuse and starts the program.
#include "tallymark/startup/app.h"

#include "common/platform/heap_settings.h"

int main(int argc, char** argv) {
    common::platform::keepFreedMemoryForReuse();
    return tallymark::runTallymark(argc, argv);
}
