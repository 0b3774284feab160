# `cmake --install` lays the game out as a desktop program: the programs in bin/, the data beside
# them in share/iron-detour/data (where the game looks first, relative to its own binary), and the
# desktop entry with its icons.
include(GNUInstallDirs)
install(TARGETS iron-detour RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET iron-detour-server)
  install(TARGETS iron-detour-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/iron-detour/data)
install(FILES ${PROJECT_SOURCE_DIR}/dist/iron-detour.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 64 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/iron-detour-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME iron-detour.png)
endforeach()
