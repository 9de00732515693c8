# Where `cmake --install` puts the game (GNU layout under the prefix):
#   bin/farshot                       the program
#   lib/farshot/                      its own shared libraries (found through RUNPATH)
#   share/farshot/assets, sounds      its data, found from bin/ at run time
#   share/applications, metainfo, icons/hicolor, man/man6   the desktop's files
# The browser build installs nothing.
set(FARSHOT_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/farshot)
set(FARSHOT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/farshot)

# Paths from the program's folder, so an installed tree can be moved whole.
file(RELATIVE_PATH FARSHOT_LIBS_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${FARSHOT_INSTALL_LIBDIR})
file(RELATIVE_PATH FARSHOT_SHARE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR})

# farshot_install_program(<target>): the program and every module library it loads.
function(farshot_install_program target)
  if(EMSCRIPTEN)
    return()
  endif()
  get_property(modules GLOBAL PROPERTY FARSHOT_MODULES)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${FARSHOT_LIBS_FROM_PROGRAM}")
  set_target_properties(${modules} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS ${modules} LIBRARY DESTINATION ${FARSHOT_INSTALL_LIBDIR} NAMELINK_SKIP)
endfunction()
