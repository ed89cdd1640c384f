#include "ostrand/startup/app.h"

int main(int argc, char** argv) { return ostrand::runOstrand(argc, argv); }
