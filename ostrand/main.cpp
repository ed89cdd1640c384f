#include "ostrand/imb/app.h"

int main(int argc, char** argv) { return ostrand::runOstrand(argc, argv); }
