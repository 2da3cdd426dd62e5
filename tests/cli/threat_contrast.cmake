# Each colour-blind palette keeps the threats apart for the eye it is for: the bot plays mission 6
# (the desert) with the palette set, and scripts/threat_contrast.py, simulating that eye on the
# screenshots, finds the threats and wants their median colour difference to the screen around them
# and to the nearest enemy colour above figures the violet of the palette "off" stays under for that
# eye (75.7 / 24.6, 65.1 / 20.7, 45.6 / 16.4 measured there, see docs/accessibility.md).
# Call: cmake -DGAME=<flakstorm> -DSCRIPT=<threat_contrast.py> -DWORK=<scratch folder> -P threat_contrast.cmake
find_program(PYTHON python3)
if(NOT PYTHON)
  message(FATAL_ERROR "python3 is needed (scripts/setup.sh installs it)")
endif()
foreach(item "1:protanopia:90:40" "2:deuteranopia:90:40" "3:tritanopia:60:30")
  string(REPLACE ":" ";" entry "${item}")
  list(GET entry 0 mode)
  list(GET entry 1 name)
  list(GET entry 2 screen)
  list(GET entry 3 enemy)
  set(dir "${WORK}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${dir}/config.json" "{\"hideTutorial\": true, \"colourBlind\": ${mode}}")
  file(WRITE "${dir}/progress.json" "{\"unlockedLevelId\": 5, \"shield\": 1, \"bomb\": 1}")
  set(shots "")
  set(args "")
  foreach(frame 1800 2600 3400 4200 5000 5800 6600 7400 8200 9000)
    list(APPEND args --screenshot "${dir}/shot${frame}.png" --at ${frame})
    list(APPEND shots "${dir}/shot${frame}.png")
  endforeach()
  execute_process(COMMAND "${GAME}" --headless --autoplay --no-draw --data-dir "${dir}" ${args} --frames 9001
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${name}: the game ended with ${code}\n${out}${err}")
  endif()
  execute_process(COMMAND "${PYTHON}" "${SCRIPT}" check ${name} ${screen} ${enemy} ${shots}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "${out}")
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${name}: the threats do not stand out enough\n${out}${err}")
  endif()
endforeach()
