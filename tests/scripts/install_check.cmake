# Installs the build into PREFIX, hides the source tree's assets from it, and runs the installed game.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/flakstorm share/flakstorm/assets/config/levels.json share/applications/flakstorm.desktop
          share/icons/hicolor/scalable/apps/flakstorm.svg share/man/man6/flakstorm.6)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "missing from the install: ${f}")
  endif()
endforeach()
# Run from a folder with no assets, so only the installed ones can be found.
file(MAKE_DIRECTORY ${PREFIX}/run ${PREFIX}/data)
execute_process(COMMAND ${PREFIX}/bin/flakstorm --headless --frames 60 --data-dir ${PREFIX}/data
                WORKING_DIRECTORY ${PREFIX}/run RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}): ${out} ${err}")
endif()
string(FIND "${err}" "${PREFIX}/share/flakstorm/assets" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not use its installed assets: ${err}")
endif()
