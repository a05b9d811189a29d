# Where an installation puts Zoppel: both programs with their levels and
# sounds in one private folder, as in the build's output folder (the game
# finds its levels, its sounds and the editor beside itself), and launchers,
# menu entries and icons where the desktop looks for them.
include(GNUInstallDirs)
set(ZOPPEL_INSTALL_APPDIR "lib/zoppel")
