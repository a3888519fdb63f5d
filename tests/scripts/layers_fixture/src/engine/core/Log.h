/*
 * Declares the one logging call, which takes a C string.
 */
#pragma once

void Log(const char* text);
