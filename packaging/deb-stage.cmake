# Run by CPack on the staged .deb before it is packed.
#
# The game's font is the one fonts-dejavu-core installs (a dependency of the package), so the
# package links to it instead of carrying a copy. A prefix install keeps its own copy and stays
# movable. And the program loses the compiler's stamp, as Debian's strip does; CPack's strip
# keeps it.
set(font usr/share/zephyrtiles/fonts/DejaVuSans-Bold.ttf)
set(program usr/${CPACK_ZEPHYRTILES_BINDIR}/zephyrtiles)
file(GLOB staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(done FALSE)
foreach(root ${staged})
  if(EXISTS "${root}/${font}" AND EXISTS "${root}/${program}")
    file(REMOVE "${root}/${font}")
    # Relative, as Debian wants links inside /usr: from usr/share/zephyrtiles/fonts to usr/share.
    file(CREATE_LINK ../../fonts/truetype/dejavu/DejaVuSans-Bold.ttf "${root}/${font}" SYMBOLIC)
    execute_process(COMMAND ${CPACK_ZEPHYRTILES_OBJCOPY} --remove-section=.comment
      "${root}/${program}" COMMAND_ERROR_IS_FATAL ANY)
    set(done TRUE)
  endif()
endforeach()
if(NOT done)
  message(FATAL_ERROR "deb-stage.cmake: no ${font} and ${program} staged under "
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
