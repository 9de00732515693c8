// The browser build compiles the stb libraries itself (Debian's headers);
// the desktop build links Debian's libstb, which already holds them.
#ifdef __EMSCRIPTEN__
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#include <stb_vorbis.h>
#endif
