# Runs the game against hostile files, end to end. A stored file nested 100000 levels deep must not
# stop the game: it is kept aside and the defaults are used. A packed configuration file or a sound
# definition nested that deep stops it with exit code 1 and a line naming the file.
# Also checks that the files the game writes hold floats as their shortest text, that a pipe or a hard
# link under the name of any file the game reads or writes in its data folder neither stalls the game
# nor lets it write through the link, and that a packed number beyond its type stops the game.
# Call: cmake -DGAME=<flakstorm> -DASSETS=<assets folder> -DWORK=<scratch folder> -P hostile_files.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin" "${WORK}/data")
file(COPY "${ASSETS}" DESTINATION "${WORK}")
# The game looks for assets/ beside or above its own path, so a link makes it use the scratch copy.
file(CREATE_LINK "${GAME}" "${WORK}/bin/flakstorm" SYMBOLIC)

string(REPEAT "[" 100000 open)
string(REPEAT "]" 100000 close)
set(deep "{\"a\": ${open}${close}, \"touchId\": 2}")

# Extra arguments are passed to the game. A run that takes more than a minute has stalled.
function(run_game expected what)
  execute_process(COMMAND "${WORK}/bin/flakstorm" --headless --frames 30 --data-dir "${WORK}/data" ${ARGN}
    TIMEOUT 60 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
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

# Every kind of file the game opens in its data folder: the stored settings, progress, integer settings
# and best scores, the wave exports, the event file and its older half, a corrupt copy, the temporaries
# of atomic saves (an older version's and a current one's) and a screenshot.
set(kinds config.json progress.json prefs.json leaderboard.json temp.json tempwaves.json analytics.log
    analytics.log.1 config.json.corrupt config.json.tmp temp.json.tmp.AbCdEf shot.png)
# The event file is written only when the player allowed it, which the integer settings keep.
set(allowed "{\"analyticsFile\": 1}")
function(plant how name)
  if(how STREQUAL "pipe")
    execute_process(COMMAND mkfifo "${WORK}/data/${name}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "mkfifo ${name} failed: ${rc}")
    endif()
  else()
    file(WRITE "${WORK}/victims/${name}" "precious ${name}")
    file(CREATE_LINK "${WORK}/victims/${name}" "${WORK}/data/${name}")
  endif()
endfunction()
foreach(how pipe link)
  # prefs.json holds the consent, so it is planted in a run of its own.
  foreach(round others prefs)
    file(REMOVE_RECURSE "${WORK}/data" "${WORK}/victims")
    file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/victims")
    foreach(name ${kinds})
      if((name STREQUAL "prefs.json") EQUAL (round STREQUAL "prefs"))
        plant(${how} ${name})
      endif()
    endforeach()
    if(round STREQUAL "others")
      file(WRITE "${WORK}/data/prefs.json" "${allowed}")
    endif()
    run_game(0 "a ${how} under each name (${round})" --screenshot "${WORK}/data/shot.png" --at 5)
    file(GLOB victims "${WORK}/victims/*")
    foreach(victim ${victims})
      get_filename_component(name "${victim}" NAME)
      file(READ "${victim}" text)
      if(NOT text STREQUAL "precious ${name}")
        message(FATAL_ERROR "the game wrote through a hard link named ${name}:\n${text}\n${output}")
      endif()
    endforeach()
    if(round STREQUAL "others")
      expect_in("${output}" "Not writing analytics: ${WORK}/data/analytics.log" "a ${how} named analytics.log")
      expect_in("${output}" "Stored file ${WORK}/data/config.json" "a ${how} named config.json")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${WORK}/data" "${WORK}/victims")
file(MAKE_DIRECTORY "${WORK}/data")

# A packed number beyond the range of its field's type is a data fault, not the largest float.
file(READ "${WORK}/assets/config/bosses.json" original)
string(REGEX REPLACE "\"health\": *[0-9.]+" "\"health\": 1e39" huge "${original}")
file(WRITE "${WORK}/assets/config/bosses.json" "${huge}")
run_game(1 "a boss health of 1e39")
expect_in("${output}" "config/bosses.json, " "a boss health of 1e39")
expect_in("${output}" ".health: 1e+39 is beyond the range of a float" "a boss health of 1e39")
file(WRITE "${WORK}/assets/config/bosses.json" "${original}")

foreach(packed config/levels.json audio/sfx/bomb.json)
  file(READ "${WORK}/assets/${packed}" original)
  file(WRITE "${WORK}/assets/${packed}" "${deep}")
  run_game(1 "a deep ${packed}")
  expect_in("${output}" "${packed}" "a deep ${packed}")
  expect_in("${output}" "nested deeper than 32 levels" "a deep ${packed}")
  file(WRITE "${WORK}/assets/${packed}" "${original}")
endforeach()
file(REMOVE_RECURSE "${WORK}")
