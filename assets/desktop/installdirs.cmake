# Where an installation puts Zoppel, as the FHS has it: both programs in
# bin/ under their lower-case names, their levels, sounds and collections in
# share/zoppel/, menu entries, metainfo, icons and man pages where the
# desktop and man look for them. The programs find their data from their own
# folder (ZOPPEL_ASSETS_FROM_PROGRAM), so the installed tree can be moved as
# a whole.
include(GNUInstallDirs)
set(ZOPPEL_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/zoppel")
file(RELATIVE_PATH ZOPPEL_ASSETS_FROM_PROGRAM "/${CMAKE_INSTALL_BINDIR}" "/${ZOPPEL_INSTALL_DATADIR}")

# The one reverse-DNS id of each program: its desktop file, metainfo, icon
# and Wayland app id are all named by it.
set(ZOPPEL_GAME_ID "io.github.zoppel.Zoppel")
set(ZOPPEL_EDITOR_ID "io.github.zoppel.UKO")

# Installs the program `target` into bin/ as `name`. install(PROGRAMS) does
# not strip, so the strip that `cmake --install --strip` and CPack ask for is
# done here, as install(TARGETS) would do it.
function(zoppel_install_program target name)
  install(PROGRAMS "$<TARGET_FILE:${target}>" DESTINATION "${CMAKE_INSTALL_BINDIR}" RENAME "${name}")
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\"
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"strip failed on ${name}\")
      endif()
    endif()")
endfunction()
