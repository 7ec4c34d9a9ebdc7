#pragma once
// SDL with its Android calls. SDL_system.h declares them only when __ANDROID__ is defined; the
// desktop build compiles the Android entry as a check (SOLITAIRE_ANDROID_COMPILE_CHECK, an object
// library that is never linked: app/CMakeLists.txt) and declares here, with SDL's own signature,
// the one Android call the entry makes, so that a change that breaks the entry fails the desktop
// build too.

#include <SDL.h>

#if !defined(__ANDROID__)
#if defined(SOLITAIRE_ANDROID_COMPILE_CHECK)
extern "C" DECLSPEC const char* SDLCALL SDL_AndroidGetInternalStoragePath(void);
#else
#error "app/android/ is built for Android, or compiled as the desktop's check"
#endif
#endif
