# Runs the game against hostile files, end to end. A stored file nested 100000 levels deep must not
# stop the game: it is kept aside and the defaults are used. A packed configuration file or a sound
# definition nested that deep stops it with exit code 1 and a line naming the file.
# Also checks that the files the game writes hold floats as their shortest text.
# Call: cmake -DGAME=<flakstorm> -DASSETS=<assets folder> -DWORK=<scratch folder> -P hostile_files.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin" "${WORK}/data")
file(COPY "${ASSETS}" DESTINATION "${WORK}")
# The game looks for assets/ beside or above its own path, so a link makes it use the scratch copy.
file(CREATE_LINK "${GAME}" "${WORK}/bin/flakstorm" SYMBOLIC)

string(REPEAT "[" 100000 open)
string(REPEAT "]" 100000 close)
set(deep "{\"a\": ${open}${close}, \"touchId\": 2}")

function(run_game expected what)
  execute_process(COMMAND "${WORK}/bin/flakstorm" --headless --frames 30 --data-dir "${WORK}/data"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: exit ${code}, expected ${expected}\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_in text needle what)
  string(FIND "${text}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no \"${needle}\" in:\n${text}")
  endif()
endfunction()

file(WRITE "${WORK}/data/config.json" "${deep}")
run_game(0 "a deep stored config.json")
if(NOT EXISTS "${WORK}/data/config.json.corrupt")
  message(FATAL_ERROR "the deep config.json was not kept as config.json.corrupt\n${output}")
endif()
expect_in("${output}" "config.json (nested deeper than 32 levels): defaults used" "a deep stored config.json")

foreach(written temp.json tempwaves.json)
  file(READ "${WORK}/data/${written}" text)
  if(text MATCHES "[0-9]\\.[0-9]*(00000|99999)[0-9]")
    message(FATAL_ERROR "${written} holds a float written longer than it needs: ${CMAKE_MATCH_0}")
  endif()
endforeach()

foreach(packed config/levels.json audio/sfx/bomb.json)
  file(READ "${WORK}/assets/${packed}" original)
  file(WRITE "${WORK}/assets/${packed}" "${deep}")
  run_game(1 "a deep ${packed}")
  expect_in("${output}" "${packed}" "a deep ${packed}")
  expect_in("${output}" "nested deeper than 32 levels" "a deep ${packed}")
  file(WRITE "${WORK}/assets/${packed}" "${original}")
endforeach()
file(REMOVE_RECURSE "${WORK}")
