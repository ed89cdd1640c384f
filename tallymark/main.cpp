#include "tallymark/startup/app.h"

int main(int argc, char** argv) { return tallymark::runTallymark(argc, argv); }
