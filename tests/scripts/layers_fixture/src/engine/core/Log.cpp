/*
 * Prints the given text to standard output; puts adds the newline.
 */
#include "engine/core/Log.h"

#include <cstdio>

void Log(const char* text) { std::puts(text); }
