/* Linked into every program of the sanitized build only (cmake/Sanitizers.cmake).
 * Libraries that are loaded at run time and closed again (Mesa's GL driver,
 * libdbus through SDL) leave their leaks with no module name once they are
 * unloaded, so nothing could tell them from the game's own. Never unloading
 * keeps each report naming its library, which tools/lsan.supp can then list. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
