#pragma once
// The demo folder helpers moved to tests/support, where every suite finds them.

#include "tests/support/demo_files.h"
