#pragma once
// The GL entry points: GLES 3 on phones, desktop GL 3.3 core elsewhere. Code that uses
// them keeps to what both have.
#if defined(__ANDROID__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
