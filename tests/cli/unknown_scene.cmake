# An unknown --scene stops the game before it opens anything: exit code 2 and a message that names the
# scene and lists the ones there are. A known boss arena still runs.
# Call: cmake -DGAME=<flakstorm> -DWORK=<scratch folder> -P unknown_scene.cmake
foreach(scene boss-Nope boss- boss-blimp credits Boss-Blimp)
  execute_process(COMMAND "${GAME}" --headless --frames 5 --data-dir "${WORK}" --scene "${scene}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "2")
    message(FATAL_ERROR "--scene ${scene}: exit ${code}, expected 2\n${out}${err}")
  endif()
  foreach(needle "unknown scene: ${scene}" "game, gallery" "boss-Blimp" "boss-Final")
    string(FIND "${err}" "${needle}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "--scene ${scene}: no \"${needle}\" in the error output:\n${err}")
    endif()
  endforeach()
endforeach()

execute_process(COMMAND "${GAME}" --headless --frames 5 --data-dir "${WORK}" --scene boss-Worm
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "--scene boss-Worm: exit ${code}, expected 0\n${out}${err}")
endif()
